// The unit factors of trails, checkpoints and trail sections. Altitudes of trails and sections
// turn into feet by 3.2808399, those of checkpoints and heart-rate samples by 3.28084.
#pragma once

namespace trail_units {

constexpr double kKmPerMile = 1.609344;
constexpr double kMilesPerKm = 0.6213712;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kFeetPerMetre = 3.28084;
constexpr double kFeetPerMetreFine = 3.2808399;

// The factor from a value kept in one system to the wanted one: 1 when they agree, else the
// factor into the wanted system.
inline double Factor(bool storedMetric, bool wantedMetric, double toMetric, double toImperial)
{
    if (storedMetric == wantedMetric)
        return 1.0;
    return wantedMetric ? toMetric : toImperial;
}

inline double DistanceFactor(bool storedKm, bool wantedKm)
{
    return Factor(storedKm, wantedKm, kKmPerMile, kMilesPerKm);
}

// Checkpoints and recordings.
inline double AltitudeFactor(bool storedMetres, bool wantedMetres)
{
    return Factor(storedMetres, wantedMetres, kMetresPerFoot, kFeetPerMetre);
}

// Trails and trail sections.
inline double ProfileAltitudeFactor(bool storedMetres, bool wantedMetres)
{
    return Factor(storedMetres, wantedMetres, kMetresPerFoot, kFeetPerMetreFine);
}

} // namespace trail_units
