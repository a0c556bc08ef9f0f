#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/http/http_message.h"

/// Forms sent as multipart/form-data.
namespace platform {

/// Makes `request` a POST of a form with one field.
void SetFormField(HttpRequest& request, std::string_view name, std::string_view value);

/// A view into the request's body; none when that is no form, is cut short or lacks the field.
/// Sections without headers are passed over.
std::optional<std::string_view> FindFormField(const HttpRequest& request, std::string_view name);

}  // namespace platform
