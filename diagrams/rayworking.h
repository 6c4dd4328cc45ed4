// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "optics/grating.h"
#include "optics/lightsource.h"
#include "optics/rays.h"

#include <QPoint>
#include <QPointF>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace diagrams {

struct ShownRay;

// The numbers one wavelength's step of a diagram computed, kept as they
// were stored, so that the working shown beside a ray is the computation's
// own and not a second one.
struct RayWorking
{
    optics::GratingForm form;
    // The ray, by its index in the ray table.
    std::size_t colour;
    float lambda;
    std::int32_t ntraits;
    std::int32_t order;
    double incidenceDegrees;
    double sinbeta;
    // Absent where sinbeta lies outside -1..1: no ray leaves in this order.
    std::optional<float> betaDegrees;
    optics::Quantity chosen;
    // What the ray's label shows: the chosen quantity's value.
    std::optional<float> quantity;
    // A lamp's or white light's line, which the ray is then named by, its
    // colour index left at 0.
    std::optional<optics::SpectralLine> line = std::nullopt;
};

// How far `at` lies from the ray, between its ends, in pixels.
double distanceToRay(const ShownRay &ray, QPointF at);

// The index of the ray, among the diffracted rays, that
// passes within `reach` pixels of `at`, the nearest one if several do.
std::optional<std::size_t> rayNear(const optics::PerRay<std::optional<ShownRay>> &rays, QPoint at, int reach);

// The same among a lamp's or white light's rays.
std::optional<std::size_t> rayNear(const std::vector<ShownRay> &rays, QPoint at, int reach);

}
