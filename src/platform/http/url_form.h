#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/http/http_message.h"

/// Forms sent as application/x-www-form-urlencoded.
namespace platform {

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Makes `request` a POST of a form with these fields, in order.
void SetUrlForm(HttpRequest& request, const FormFields& fields);
std::string EncodeUrlForm(const FormFields& fields);
/// None when a percent sign is not followed by two hexadecimal digits.
std::optional<FormFields> DecodeUrlForm(std::string_view body);

}  // namespace platform
