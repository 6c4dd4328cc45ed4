// SPDX-License-Identifier: GPL-3.0-or-later
#include "errors.h"

namespace optics {

ConversionError::ConversionError(std::string_view fieldText)
    : std::runtime_error("'" + std::string(fieldText) + "' n'est pas une valeur entière correcte")
{
}

InvalidOperation::InvalidOperation()
    : std::runtime_error("Opération en virgule flottante incorrecte")
{
}

}
