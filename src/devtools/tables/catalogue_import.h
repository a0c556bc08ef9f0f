#pragma once

#include <string>
#include <string_view>

#include "devtools/tables/xml_reader.h"

namespace Utility::Editor {

/// Takes the names, descriptions and icons of a catalogue spreadsheet, as the catalogue's export writes it,
/// back into the catalogue's asset text, and returns the new text in the asset's own layout: one member of
/// the asset a line and one item a line. Everything else of the asset stays as it is, so a sheet that was
/// exported and not edited gives back the same text. Throws `TableReadError` when the sheet or the asset
/// cannot be taken: then nothing is to be written.
std::string ImportCatalogue(const XMLReader& sheet, std::string_view catalogueText);

}  // namespace Utility::Editor
