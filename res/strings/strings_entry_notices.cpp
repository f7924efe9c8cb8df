// The texts the training-entry manager shows after a new or edited entry.
#include "entryedit/EntryNoticeIds.h"
#include "res/strings/KiroStrings.h"

namespace {

const AfxStringEntry kNoticeStrings[] = {
    {IDS_MILESTONE_BIKE, "Congratulation. You have reached a milestone!\nYour bike '%s' have passed %s %s."},
    {IDS_MILESTONE_ALL_BIKES, "Congratulation. You have reached a milestone!\nYour have passed %s %s with all your bikes."},
    {IDS_ASK_TRAINING_TIP, "Do you want a training tip?"},
    {IDS_TRAINING_TIP, "Why don't you just give up!\nAfter all, you can never be like %1.\n\n"
                       "By the way, have you checked the calendar today..."},
    // Riders of our own invention: the tip names nobody real.
    {IDS_TBL_TIP_NAMES, "-Aldo Ferrantino-Bjorn Kvaleberg-Emile Raudotte-Henk Verlaaning-Pietro Castagnolo"
                        "-Jan Ostrandel-Tomas Vellinger-Luc Damboisier"},
};

const KiroStringArea g_entryNoticeStringArea(kNoticeStrings);

} // namespace
