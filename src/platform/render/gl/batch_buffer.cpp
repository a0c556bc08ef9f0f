/*
 * Keeps a batch in GL buffers and draws those of its groups that may face the eye. `Fill` lays the
 * groups end to end in one index buffer and notes where each starts; `Draw` makes at most one call
 * per group from those starts. The attribute layout is described once, in the constructor.
 */
#include "platform/render/gl/batch_buffer.h"

#include <cstddef>

namespace platform::gl {

BatchBuffer::BatchBuffer() {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  // The vertex array remembers this binding, so `Draw` need bind nothing but `layout_`.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  DescribeAttribute<BatchVertex>(0, 3, GL_FLOAT, offsetof(BatchVertex, position));
  DescribeAttribute<BatchVertex>(1, 2, GL_FLOAT, offsetof(BatchVertex, grid));
  DescribeAttribute<BatchVertex>(2, 4, GL_BYTE, offsetof(BatchVertex, normal));
  DescribeAttribute<BatchVertex>(3, 4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, color));
  DescribeAttribute<BatchVertex>(4, 1, GL_FLOAT, offsetof(BatchVertex, emission));
  DescribeAttribute<BatchVertex>(5, 2, GL_UNSIGNED_SHORT, offsetof(BatchVertex, lightPlace));
  DescribeAttribute<BatchVertex>(6, 4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, light));
}

void BatchBuffer::Fill(const Batch& batch, GLenum usage) {
  std::vector<std::uint32_t> indices;
  for (int group = 0; group < Batch::kGroups; ++group) {
    indices.insert(indices.end(), batch.groups[group].begin(), batch.groups[group].end());
    // Groups of 6, 0 and 3 indices give starts 0, 6, 6, 9; equal neighbours mark an empty group.
    groupStarts_[group + 1] = indices.size();
  }
  // Must come first: index data goes to the buffer of whichever vertex array is bound.
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, batch.vertices.size() * sizeof(BatchVertex), batch.vertices.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint32_t), indices.data(), usage);
}

void BatchBuffer::Draw(const Bounds& bounds, Vec3 eye, Renderer::Cost& cost) const {
  glBindVertexArray(layout_);
  for (int group = 0; group < Batch::kGroups; ++group) {
    const std::size_t start = groupStarts_[group];
    const auto count = static_cast<GLsizei>(groupStarts_[group + 1] - start);
    if (count == 0 || !Batch::MayFace(group, bounds, eye)) continue;
    // GL wants the start in bytes: index 6 is byte 24.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(start * sizeof(std::uint32_t)));
    ++cost.drawCalls;
    cost.triangles += count / 3;
  }
}

}  // namespace platform::gl
