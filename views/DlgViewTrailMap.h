// "View trail map": the altitude profile of one trail section, or of a trail composed of several
// sections, as altitude against distance in the user's units. The opener sets either the
// composed trail with the section list or a single section, and the settings whose units the
// profile is shown in; the view changes none of them.
#pragma once

#include "ui/DlgViewGraph.h"

class VSetup;
class VTrailSection;
class VTrailSectionList;
class VTrailTopography;

class DlgViewTrailMap : public DlgViewGraph {
public:
    explicit DlgViewTrailMap(CWnd* parent = nullptr);

    // A composed trail: its sections in riding order and direction, looked up in the list (ids
    // the list does not hold count nothing).
    void SetTrail(const VTrailTopography* topography, const VTrailSectionList* sections);
    // One section, drawn forward.
    void SetSection(const VTrailSection* section);
    // The distance unit (kind 0) and height unit (kind 1) of the profile.
    void SetSetup(const VSetup* setup) { m_pSetup = setup; }

    BOOL OnInitDialog() override;

    // The number of profile points the sections hold (the view draws at most what a chart
    // series takes of them).
    int CountPoints() const;

private:
    void Draw();
    // Calls draw(section, forward) for each section in riding order.
    template <class Fn>
    void ForEachSection(Fn draw) const;

    const VTrailTopography* m_pTopography = nullptr;
    const VTrailSectionList* m_pSections = nullptr;
    const VTrailSection* m_pSection = nullptr;
    const VSetup* m_pSetup = nullptr;
};
