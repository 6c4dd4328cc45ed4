// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The fields a computation parses: the line density, each ray's wavelength,
// then the incidence. The wavelengths come last in the enumeration, one
// value for each ray from BlueWavelength on, so that a ray added to the
// table has its field.
enum class Field { LineDensity, Incidence, BlueWavelength, GreenWavelength, RedWavelength };

constexpr Field wavelengthField(std::size_t ray)
{
    return static_cast<Field>(static_cast<std::size_t>(Field::BlueWavelength) + ray);
}

constexpr std::optional<std::size_t> rayOfField(Field field)
{
    if (field < Field::BlueWavelength)
        return std::nullopt;
    return static_cast<std::size_t>(field) - static_cast<std::size_t>(Field::BlueWavelength);
}

// The two failures a user can meet. A field that does not parse ends the
// computation there; the messages are shown to the user as they stand.
class ConversionError : public Error
{
public:
    // The field's whole text, unchanged, stands between the apostrophes.
    // The field is named where the caller knows which one it parsed.
    explicit ConversionError(std::string_view fieldText, std::optional<Field> field = std::nullopt);

    // For a message worded in another language.
    std::string_view fieldText() const noexcept { return *m_fieldText; }
    std::optional<Field> field() const noexcept { return m_field; }

private:
    std::shared_ptr<const std::string> m_fieldText;
    std::optional<Field> m_field;
};

// A wavelength the grating equation has no solution for in an order: its
// sin beta lies outside -1..1.
struct RayWithoutSolution
{
    // Blue, green or red, by index, where the caller knows it.
    std::optional<std::size_t> colour;
    float lambda;
    std::int32_t order;
    double sinbeta;
};

class InvalidOperation : public Error
{
public:
    // Where the rays are not known: the arcsine alone.
    InvalidOperation();
    // Every ray of one computation that had no solution, in the order met.
    explicit InvalidOperation(std::vector<RayWithoutSolution> rays);

    const std::vector<RayWithoutSolution> &rays() const noexcept { return *m_rays; }

private:
    std::shared_ptr<const std::vector<RayWithoutSolution>> m_rays;
};

}
