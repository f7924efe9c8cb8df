// The state shared by the parts of the sample while they are made: the document, the random
// numbers, the sample's period and the ids of the objects that later records refer to.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "core/VDate.h"
#include "tools/sample-db/SampleDatabase.h"

class VTrail;

// Random numbers that are the same on every platform: the engine is fully specified by the
// standard, the distributions are this class's own.
class XSampleRandom {
public:
    explicit XSampleRandom(unsigned seed) : m_engine(seed) {}

    // low to high, both included.
    int Int(int low, int high) { return low + (int)(m_engine() % (uint64_t)(high - low + 1)); }
    double Real(double low, double high) { return low + (high - low) * (double)(m_engine() >> 11) * 0x1.0p-53; }
    bool Chance(double probability) { return Real(0, 1) < probability; }
    template <class T>
    const T& Pick(const std::vector<T>& items)
    {
        return items[(size_t)Int(0, (int)items.size() - 1)];
    }
    // One of the indexes, each with its weight.
    int Weighted(const std::vector<double>& weights);

private:
    std::mt19937_64 m_engine;
};

struct XSampleBuilder {
    XSampleBuilder(CKiroDoc& document, const XSampleSpec& sampleSpec);

    CKiroDoc& doc;
    const XSampleSpec& spec;
    XSampleRandom random;
    VDate first;   // 1 January of the first year
    VDate last;    // 31 December of the last year
    XSampleCounts counts;

    // Ids of what the training entries use.
    std::vector<WORD> bikes, shoes, skis, trainings, weather, roadConditions, boats;
    std::vector<WORD> frontWheels, backWheels, frontTires, backTires, computers, monitors;
    std::vector<VTrail*> bikeTrails, runTrails, skiTrails;
    std::vector<WORD> equipment;
    WORD ratingGood = 0;

    // The bike (or shoe, ski) in use on a date: the one bought last before it.
    WORD InUse(const std::vector<WORD>& ids, const VDate& date) const;
    // The index of the year of a date, 0 for the first.
    int YearIndex(const VDate& date) const { return date.GetYear() - first.GetYear(); }
};

// The parts of the sample, in the order they are made.
void MakeSampleCatalogue(XSampleBuilder& builder);
void MakeSampleEquipment(XSampleBuilder& builder);
void MakeSampleTraining(XSampleBuilder& builder);
void MakeSampleMaintenance(XSampleBuilder& builder);
void MakeSampleDiary(XSampleBuilder& builder);
void MakeSampleGroups(XSampleBuilder& builder);
