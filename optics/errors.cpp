// SPDX-License-Identifier: GPL-3.0-or-later
#include "errors.h"

namespace optics {

Error::Error(std::string message)
    : m_message(std::make_shared<const std::string>(std::move(message)))
{
}

const char *Error::what() const noexcept
{
    // The pointer stays valid only while some copy of the error keeps the shared string alive.
    return m_message->c_str();
}

// The text is copied into the message and again on its own, so the caller's view need not outlive
// the call.
ConversionError::ConversionError(std::string_view fieldText, std::optional<Field> field)
    : Error("'" + std::string(fieldText) + "' n'est pas une valeur entière correcte")
    , m_fieldText(std::make_shared<const std::string>(fieldText))
    , m_field(field)
{
}

// Delegates with an empty list so that rays() has a vector to refer to.
InvalidOperation::InvalidOperation()
    : InvalidOperation(std::vector<RayWithoutSolution>())
{
}

InvalidOperation::InvalidOperation(std::vector<RayWithoutSolution> rays)
    : Error("Opération en virgule flottante incorrecte")
    , m_rays(std::make_shared<const std::vector<RayWithoutSolution>>(std::move(rays)))
{
}

}
