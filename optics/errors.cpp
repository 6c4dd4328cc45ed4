// SPDX-License-Identifier: GPL-3.0-or-later
#include "errors.h"

namespace optics {

Error::Error(std::string message)
    : m_message(std::make_shared<const std::string>(std::move(message)))
{
}

const char *Error::what() const noexcept
{
    return m_message->c_str();
}

ConversionError::ConversionError(std::string_view fieldText)
    : Error("'" + std::string(fieldText) + "' n'est pas une valeur entière correcte")
    , m_fieldText(std::make_shared<const std::string>(fieldText))
{
}

InvalidOperation::InvalidOperation()
    : Error("Opération en virgule flottante incorrecte")
{
}

}
