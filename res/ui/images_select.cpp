// The pictures of the training entry selection, drawn in code: a face per criterion button (the
// pressed face shifted and darker), the one disabled face, and the group list's two marks.
#include <QPainter>
#include <QPixmap>

#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "select/SelectEntriesIds.h"

namespace kiro_ui_select_images {

// Every criterion face, pressed or not, and the disabled face have this size.
constexpr int kFaceWidth = 36;
constexpr int kFaceHeight = 24;

// One criterion button: the Latin-1 label drawn on it, its base colour, and whether it gets the
// corner dot.
struct Face {
    UINT id;          // the normal face; the pressed one is id + 1
    const char* text;
    QRgb colour;
    bool rules;       // a rule command: a mark in the corner
};

// FaceOf searches this table, so every button id used in kImages must have an entry here.
const Face kFaces[] = {
    {IDB_SELECT_BIKE, "bike", 0x2e7d32, false},     {IDB_SELECT_TRAIL, "trail", 0x6d4c41, false},
    {IDB_SELECT_TRAIN, "train", 0xc62828, false},   {IDB_SELECT_RATE, "rate", 0xf9a825, false},
    {IDB_SELECT_ROAD, "road", 0x546e7a, false},     {IDB_SELECT_WEATHER, "wthr", 0x0277bd, false},
    {IDB_SELECT_TIME, "time", 0x4527a0, false},     {IDB_SELECT_DATE, "date", 0x283593, false},
    {IDB_SELECT_DISTANCE, "dst", 0x00695c, false},  {IDB_SELECT_ALTITUDE, "alt", 0x558b2f, false},
    {IDB_SELECT_AVERAGE, "avg", 0x00838f, false},   {IDB_SELECT_HRM, "hrm", 0xad1457, false},
    {IDB_SELECT_WEEKDAY, "wkd", 0x1565c0, false},   {IDB_SELECT_TEXT, "text", 0x37474f, false},
    {IDB_SELECT_EQUIPMENT, "equip", 0x4e342e, false}, {IDB_SELECT_WHEEL, "wheel", 0x424242, false},
    {IDB_SELECT_TIRE, "tire", 0x212121, false},     {IDB_SELECT_SHOE, "shoe", 0x2e7d32, false},
    {IDB_SELECT_SKI, "ski", 0x2e7d32, false},       {IDB_SELECT_USER, "user", 0x2e7d32, false},
    {IDB_SELECT_TEMPERATURE, "temp", 0xd84315, false}, {IDB_SELECT_RULE_TRAIL, "run!", 0x6a1b9a, true},
    {IDB_SELECT_RULE_EDIT, "rules", 0x6a1b9a, true}, {IDB_SELECT_RULE_COPY, "copy", 0x6a1b9a, true},
};

// Draws one face on a transparent pixmap: a rounded 34 by 22 rectangle, the optional dot and the
// white centred label, 10 pixels bold; pressed moves all of it one pixel down and right and
// darkens the fill by 140.
QPixmap DrawFace(const char* text, QColor colour, bool rules, bool pressed)
{
    QPixmap face(kFaceWidth, kFaceHeight);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fill = pressed ? colour.darker(140) : colour;
    const int shift = pressed ? 1 : 0;
    painter.setPen(fill.darker(150));
    painter.setBrush(fill);
    // At shift 1 the rectangle spans 1.5 to 35.5, so with its half-pixel pen it still fits the
    // 36-pixel width.
    painter.drawRoundedRect(QRectF(0.5 + shift, 0.5 + shift, kFaceWidth - 2, kFaceHeight - 2), 4, 4);
    if (rules) {
        painter.setBrush(QColor(255, 255, 255, 200));
        painter.setPen(Qt::NoPen);
        // The dot covers x 27 to 33 (plus shift); its alpha of 200 lets the fill show through
        // slightly.
        painter.drawEllipse(QRectF(kFaceWidth - 9 + shift, 2 + shift, 6, 6));
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(shift, shift, kFaceWidth - 1, kFaceHeight - 1), Qt::AlignCenter, QString::fromLatin1(text));
    return face;
}

// Returns the first entry whose normal or pressed id matches, and the first face for an unknown
// id; a face's id + 1 must not equal another face's id, or the earlier entry wins.
const Face& FaceOf(UINT id)
{
    for (const Face& face : kFaces)
        if (face.id == id || face.id + 1 == id)
            return face;
    return kFaces[0];
}

// The template gives each id its own function without arguments, as the table needs; an id that
// differs from the face's own id is the pressed one.
template <UINT id>
QPixmap DrawButton()
{
    const Face& face = FaceOf(id);
    return DrawFace(face.text, QColor::fromRgb(face.colour), face.rules, id != face.id);
}

// One face shared by all buttons: the same rounded shape in grey, without a label and without
// antialiasing.
QPixmap DrawDisabled()
{
    QPixmap face(kFaceWidth, kFaceHeight);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setPen(QColor(160, 160, 160));
    painter.setBrush(QColor(220, 220, 220));
    painter.drawRoundedRect(QRectF(0.5, 0.5, kFaceWidth - 2, kFaceHeight - 2), 4, 4);
    return face;
}

// Two marks 15 pixels wide on white: a plain group (a sheet) and a rule-driven one (a sheet with
// a cog-like dot).
QPixmap DrawGroupKinds()
{
    // Two pictures 15 pixels wide, at x = 0 and x = 15.
    QPixmap strip(30, 15);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    for (int image = 0; image < 2; ++image) {
        const int x = image * 15;
        painter.setPen(QColor(70, 90, 140));
        painter.setBrush(QColor(200, 215, 240));
        painter.drawRect(x + 3, 1, 9, 12);
        painter.drawLine(x + 5, 5, x + 10, 5);
        painter.drawLine(x + 5, 8, x + 10, 8);
        if (image == 1) {
            painter.setBrush(QColor(150, 40, 160));
            painter.setPen(Qt::NoPen);
            // The pen is cleared for the dot; the next picture sets its pen and brush again before
            // drawing.
            painter.drawEllipse(x + 8, 8, 6, 6);
        }
    }
    return strip;
}

// Expands to two entries, the normal face and the pressed one at id + 1, both drawn by DrawButton
// and kept transparent by the pixmap's own alpha.
#define KIRO_SELECT_FACE(id) {id, nullptr, nullptr, 0, DrawButton<id>, CLR_NONE}, \
                             {id + 1, nullptr, nullptr, 0, DrawButton<id + 1>, CLR_NONE}

// The 24 macro uses give 48 faces; with the disabled face and the group marks the table has 50
// entries.
const AfxImageResource kImages[] = {
    KIRO_SELECT_FACE(IDB_SELECT_BIKE),      KIRO_SELECT_FACE(IDB_SELECT_TRAIL),
    KIRO_SELECT_FACE(IDB_SELECT_TRAIN),     KIRO_SELECT_FACE(IDB_SELECT_RATE),
    KIRO_SELECT_FACE(IDB_SELECT_ROAD),      KIRO_SELECT_FACE(IDB_SELECT_WEATHER),
    KIRO_SELECT_FACE(IDB_SELECT_TIME),      KIRO_SELECT_FACE(IDB_SELECT_DATE),
    KIRO_SELECT_FACE(IDB_SELECT_DISTANCE),  KIRO_SELECT_FACE(IDB_SELECT_ALTITUDE),
    KIRO_SELECT_FACE(IDB_SELECT_AVERAGE),   KIRO_SELECT_FACE(IDB_SELECT_HRM),
    KIRO_SELECT_FACE(IDB_SELECT_WEEKDAY),   KIRO_SELECT_FACE(IDB_SELECT_TEXT),
    KIRO_SELECT_FACE(IDB_SELECT_EQUIPMENT), KIRO_SELECT_FACE(IDB_SELECT_WHEEL),
    KIRO_SELECT_FACE(IDB_SELECT_TIRE),      KIRO_SELECT_FACE(IDB_SELECT_SHOE),
    KIRO_SELECT_FACE(IDB_SELECT_SKI),       KIRO_SELECT_FACE(IDB_SELECT_USER),
    KIRO_SELECT_FACE(IDB_SELECT_TEMPERATURE), KIRO_SELECT_FACE(IDB_SELECT_RULE_TRAIL),
    KIRO_SELECT_FACE(IDB_SELECT_RULE_EDIT), KIRO_SELECT_FACE(IDB_SELECT_RULE_COPY),
    {IDB_SELECT_DISABLED, nullptr, nullptr, 0, DrawDisabled, CLR_NONE},
    {IDB_SELECT_GROUP_KINDS, nullptr, nullptr, 0, DrawGroupKinds, RGB(255, 255, 255)},
};

#undef KIRO_SELECT_FACE

// Registers all the selection pictures with KiroUiArea.
const KiroUiArea g_selectImageArea({.images = kImages});

} // namespace kiro_ui_select_images
