/*
 * Registers the atmosphere as an asset type, lists its fields by name and leaves reading to
 * ReadOverBase.
 */
#include "platform/render/atmosphere.h"

#include "platform/render/read_over_base.h"

namespace platform {

VELTO_ASSET(Atmosphere);

// These names are the link between data and members: renaming one breaks the data that uses it,
// and a new member needs an entry here to be described.
void Atmosphere::Describe(Type<Atmosphere>& type) {
  type.Field("skyTop", &Atmosphere::skyTop)
      .Field("skyHorizon", &Atmosphere::skyHorizon)
      .Field("skyBottom", &Atmosphere::skyBottom)
      .Field("sunDirection", &Atmosphere::sunDirection)
      .Field("sun", &Atmosphere::sun)
      .Field("ambientSky", &Atmosphere::ambientSky)
      .Field("ambientGround", &Atmosphere::ambientGround)
      .Field("fogStart", &Atmosphere::fogStart)
      .Field("fogEnd", &Atmosphere::fogEnd)
      .Field("mistTop", &Atmosphere::mistTop)
      .Field("mistDepth", &Atmosphere::mistDepth);
}

void Atmosphere::Read(const Reader& reader) { ReadOverBase(reader, *this); }

}  // namespace platform
