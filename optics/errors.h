// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace optics {

// A failure the user is told about. Its message is kept whole, with its
// length: a field's text may hold NUL characters, where what() would end it.
class Error : public std::exception
{
public:
    const char *what() const noexcept override;
    std::string_view message() const noexcept { return *m_message; }

protected:
    explicit Error(std::string message);

private:
    // Shared, so that copying an error in flight cannot throw.
    std::shared_ptr<const std::string> m_message;
};

// The two failures a user can meet. Both end the computation at the step
// that raised them; the messages are shown to the user as they stand.
class ConversionError : public Error
{
public:
    // The field's whole text, unchanged, stands between the apostrophes.
    explicit ConversionError(std::string_view fieldText);

    // For a message worded in another language.
    std::string_view fieldText() const noexcept { return *m_fieldText; }

private:
    std::shared_ptr<const std::string> m_fieldText;
};

class InvalidOperation : public Error
{
public:
    InvalidOperation();
};

}
