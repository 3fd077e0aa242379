/*
 * Holds one table with an entry for every settings key, pairing the function that turns a setting
 * into text with the one that reads the text back, so that the two forms stand side by side. A
 * writer returns nothing where the key is to be left out. A reader changes the Settings or
 * FaceSettings it is given and returns nothing, or returns the sentence that tells of a problem.
 * Readers rely on the table's order, because Corner and Due prepare what the keys after them fill
 * in. applies tells whether a key has a meaning for given settings, and groupPrefix gives the part
 * of the key before its name.
 */
#include "model/SettingsKeys.h"

#include "model/DateTime.h"
#include "model/FaceLayout.h"
#include "model/Mark.h"
#include "model/ShiftJis.h"
#include "model/UtcMoment.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace model::settings_keys {

namespace {

// The words of a problem, in the language the program speaks.
struct Problem {
    Q_DECLARE_TR_FUNCTIONS(model::Settings)
};

// Serves both directions, cornerText going from corner to name and cornerNamed from name to
// corner, so a word is changed in one place.
struct CornerName {
    Qt::Corner corner;
    const char* name;
};
constexpr std::array<CornerName, 4> kCornerNames{{{Qt::TopLeftCorner, "top-left"},
                                                  {Qt::TopRightCorner, "top-right"},
                                                  {Qt::BottomLeftCorner, "bottom-left"},
                                                  {Qt::BottomRightCorner, "bottom-right"}}};
// Kept out of the table because a dragged face has no Qt::Corner to pair it with.
const QString kNoCorner = QStringLiteral("none");

// The Mode entry writes, compares and quotes these same two strings, so what is written is what is
// recognised.
const QString kFixedOffsets = QStringLiteral("fixed-offsets");
const QString kRealPlaces = QStringLiteral("real-places");

// Also gives the word for the value that stays in use when readBool refuses a text.
QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The form that readPoint takes back: (0, -1) becomes "0,-1".
QString pointText(const QPoint& p)
{
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

// Width and height, not right and bottom, in the order in which the MonitorGeometry reader hands
// them to QRect.
QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString cornerText(const Anchor& corner)
{
    for (const CornerName& c : kCornerNames) {
        // An empty anchor is equal to no corner, so it falls through the loop to "none".
        if (corner == c.corner)
            return QString::fromLatin1(c.name);
    }
    return kNoCorner;
}

// The corner a name in the file stands for, no corner for "none", or nothing for a name that is neither.
std::optional<Anchor> cornerNamed(const QString& name)
{
    // A filled result that holds an empty anchor; callers must tell it from the nullopt below,
    // which means an unknown word.
    if (name == kNoCorner)
        return Anchor();
    for (const CornerName& c : kCornerNames) {
        if (name == QLatin1String(c.name))
            return c.corner;
    }
    return std::nullopt;
}

// Goes through milliseconds since 1970, the same unit from which dateTimeFromUtcMilliseconds
// builds the value when it is read.
QString dueText(double dueTime)
{
    return utcMomentText(millisecondsSince1970(dueTime));
}

// UTC milliseconds since 1970 as a date-time value.
double dateTimeFromUtcMilliseconds(qint64 ms)
{
    qint64 seconds = ms / 1000;
    int millisecond = int(ms % 1000);
    // Division rounds towards zero, so a moment before 1970 leaves a negative remainder: -1 ms
    // gives 0 s and -1 ms, which becomes -1 s and 999 ms.
    if (millisecond < 0) {
        millisecond += 1000;
        --seconds;
    }
    return dateTimeFromSecondsSince1970(seconds, millisecond);
}

// Whole numbers separated by commas, exactly count of them (a number too large for an int is none).
std::optional<std::vector<int>> numbers(const QString& text, qsizetype count)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // Empty parts are counted too, so "1,2," has three parts and is refused as a point.
    if (parts.size() != count)
        return std::nullopt;
    std::vector<int> result;
    for (const QString& part : parts) {
        bool ok = false;
        // Spaces around a number are allowed, as in "0, -1"; an empty part or a number beyond an
        // int clears ok.
        const int n = part.trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
        result.push_back(n);
    }
    return result;
}

bool isCoordinate(int n)
{
    // Negative values are needed because a monitor may stand to the left of the primary one or
    // above it.
    return n >= -kMaxCoordinate && n <= kMaxCoordinate;
}

bool isSize(int n)
{
    // Zero is refused, since it would make an empty rectangle, which the MonitorGeometry writer
    // takes to mean that there is no geometry.
    return n >= 1 && n <= kMaxSize;
}

// Two capital letters of ISO 3166: "SE".
bool isCountryCode(const QString& code)
{
    // Only the form is checked, not whether such a country exists; lower case is refused, not
    // converted.
    return code.size() == 2 && std::all_of(code.begin(), code.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

// A value that cannot be used: what it should have been, and what is used instead.
QString notA(const QString& key, const QString& text, const QString& what, const QString& used)
{
    // All four texts go into one arg call, which replaces them in a single pass; with chained
    // calls a "%2" inside the file's text would be taken for a place to fill.
    return Problem::tr("%1=%2 は、%3ではないため「%4」とします").arg(key, shownText(text), what, used);
}

Result readBool(const QString& key, const QString& text, bool& value)
{
    // A text that is neither word leaves value as it was, and the message names that unchanged
    // value as the one used. Case does not matter here, unlike in Mode and Corner.
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        value = true;
    else if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        value = false;
    else
        return notA(key, text, Problem::tr("true か false の値"), boolText(value));
    return std::nullopt;
}

Result readPoint(const QString& key, const QString& text, QPoint& value)
{
    const auto n = numbers(text, 2);
    // The form and the range are tested apart so that the message can say which of them was wrong.
    // Until both hold, value is not touched, and callers may pass a setting directly.
    if (!n)
        return notA(key, text, Problem::tr("x,y の形の点"), pointText(value));
    if (!isCoordinate((*n)[0]) || !isCoordinate((*n)[1]))
        return notA(key, text, Problem::tr("%1 から %2 の x,y").arg(-kMaxCoordinate).arg(kMaxCoordinate),
                    pointText(value));
    value = QPoint((*n)[0], (*n)[1]);
    return std::nullopt;
}

// A percentage's text; none for 100, the default, so that a face shown as it always was writes nothing new.
std::optional<QString> percentText(int percent)
{
    // A missing key reads as 100 because that is the initial value in FaceSettings; the two must
    // stay equal, or a face at 100 would come back at another size.
    if (percent == 100)
        return std::nullopt;
    return QString::number(percent);
}

// One of the percentages a menu offers (Size, Opacity).
template <std::size_t N>
Result readPercent(const QString& key, const QString& text, const std::array<int, N>& allowed, const QString& what,
                   int& value)
{
    // The number must be one of those allowed, not merely near one: 150 is refused as a size. A
    // refused text leaves value unchanged, and the message quotes it.
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (ok && std::find(allowed.begin(), allowed.end(), n) != allowed.end()) {
        value = n;
        return std::nullopt;
    }
    return notA(key, text, what, QString::number(value));
}

// Every key, in the order they are read.
// The keys of [Mark<Z>] are read and written for a face that shows mark Z: the FaceSettings they are given has that
// zone.
MarkSettings& markOf(Settings& s, const FaceSettings& f)
{
    // Zones count from 1 and the array from 0, so zone 3 is marks[2]. The zone must be within 1 to
    // 9: a zone of 0 would turn into a huge index.
    return s.marks[std::size_t(f.zone - 1)];
}

// Each entry gives the group, the name, when the key applies, the key which decides that (or
// nullptr), the writer and the reader. Corner must stay before the other placement keys and Due
// before SoundAlarm and ShowMessage. The count is part of the type: a key added without raising it
// does not compile, and one removed without lowering it leaves an empty entry at the end.
const std::array<Key, 25> kKeyTable{{
    // Mode=fixed-offsets | real-places
    {Group::General, "Mode", When::Always, nullptr,
     [](const Settings& s, const FaceSettings&) -> std::optional<QString> {
         return s.zoneMode == ZoneMode::RealPlaces ? kRealPlaces : kFixedOffsets;
     },
     [](const QString& key, const QString& text, Settings& s, FaceSettings&) -> Result {
         // The words must match exactly, in case too. On any other text the mode is not assigned,
         // so the default that the message names holds where the Settings began as a default one.
         if (text == kFixedOffsets)
             s.zoneMode = ZoneMode::FixedOffsets;
         else if (text == kRealPlaces)
             s.zoneMode = ZoneMode::RealPlaces;
         else
             return notA(key, text, Problem::tr("%1 か %2 の値").arg(kFixedOffsets, kRealPlaces), kFixedOffsets);
         return std::nullopt;
     }},
    // Skin=the folder of the skin chosen last (or a skin's name, as --skin takes it); none: the started-in folder's
    {Group::General, "Skin", When::Always, nullptr,
     [](const Settings& s, const FaceSettings&) -> std::optional<QString> { return s.skin; },
     [](const QString&, const QString& text, Settings& s, FaceSettings&) -> Result {
         // An empty value is passed over without a problem, so it means the same as a missing key.
         if (!text.isEmpty())
             s.skin = text;
         return std::nullopt;
     }},
    // PlannerPlaces=the meeting planner's places besides the faces': zone ids separated by commas
    {Group::General, "PlannerPlaces", When::Always, nullptr,
     [](const Settings& s, const FaceSettings&) -> std::optional<QString> {
         // No key at all is written for an empty list, where join would give an empty text.
         if (s.plannerPlaces.isEmpty())
             return std::nullopt;
         return s.plannerPlaces.join(QLatin1Char(','));
     },
     [](const QString& key, const QString& text, Settings& s, FaceSettings&) -> Result {
         QStringList places;
         // Empty parts are skipped, so a doubled or trailing comma does no harm: "Asia/Tokyo,,UTC"
         // gives two places.
         for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
             const QByteArray id = part.trimmed().toLatin1();
             // UTC is accepted by its name, whether or not the database on this machine lists it.
             if (id != "UTC" && !QTimeZone::isTimeZoneIdAvailable(id))
                 return notA(key, text, Problem::tr("時間帯データベースの場所をコンマで区切ったもの"),
                             Problem::tr("なし"));
             places << QString::fromLatin1(id);
         }
         // Assigned only once every part has been accepted; one unknown place refuses the whole
         // list instead of leaving half of it.
         s.plannerPlaces = places;
         return std::nullopt;
     }},
    // Face<N>/Zone=1..9
    {Group::Face, "Zone", When::Always, nullptr,
     [](const Settings&, const FaceSettings& f) -> std::optional<QString> { return QString::number(f.zone); },
     [](const QString& key, const QString& text, Settings&, FaceSettings& f) -> Result {
         bool ok = false;
         const int zone = text.trimmed().toInt(&ok);
         // Mark::of decides which zones exist, so 12 is refused although it is a number. This
         // keeps f.zone within what the lookups in marks can index.
         if (!ok || !Mark::of(zone))
             return notA(key, text, Problem::tr("1 から 9 のゾーン"), QString::number(f.zone));
         f.zone = zone;
         return std::nullopt;
     }},
    // Face<N>/Size=100 | 200 | 300 | 400 (per cent; 100 is not written)
    {Group::Face, "Size", When::Always, nullptr,
     [](const Settings&, const FaceSettings& f) -> std::optional<QString> { return percentText(f.size); },
     [](const QString& key, const QString& text, Settings&, FaceSettings& f) -> Result {
         // The message spells the sizes out by hand, so a size added to kFaceSizes must be added
         // to that text and its translations too.
         return readPercent(key, text, kFaceSizes, Problem::tr("100、200、300、400 のいずれか"), f.size);
     }},
    // Face<N>/Opacity=100 | 90 | 75 | 50 (per cent; 100 is not written)
    {Group::Face, "Opacity", When::Always, nullptr,
     [](const Settings&, const FaceSettings& f) -> std::optional<QString> { return percentText(f.opacity); },
     [](const QString& key, const QString& text, Settings&, FaceSettings& f) -> Result {
         // As with Size, the message repeats the values of kFaceOpacities by hand.
         return readPercent(key, text, kFaceOpacities, Problem::tr("100、90、75、50 のいずれか"), f.opacity);
     }},
    // Face<N>/Corner=top-left | top-right | bottom-left | bottom-right | none (dragged)
    {Group::Face, "Corner", When::Always, nullptr,
     [](const Settings&, const FaceSettings& f) -> std::optional<QString> { return cornerText(f.placement.corner); },
     [](const QString& key, const QString& text, Settings&, FaceSettings& f) -> Result {
         // Two levels of optional: the outer one is empty for an unknown word, the inner one for
         // "none", a dragged face.
         const std::optional<Anchor> corner = cornerNamed(text);
         if (!corner)
             return notA(key, text, Problem::tr("top-left、top-right、bottom-left、bottom-right、none のいずれか"),
                         Problem::tr("最初の位置"));
         // The whole placement is reset, since a new FaceSettings begins with the start spot's
         // offset (0, -1): without this, Corner=top-right with no Offset would stand one pixel too
         // high. The reset also wipes offset, monitor and position, which is why those keys must
         // be read after this one.
         f.placement = FacePlacement{};
         f.placement.corner = *corner;
         return std::nullopt;
     }},
    // Face<N>/Offset=x,y  with a corner: from where the corner alone puts the window, less than the face's size
    {Group::Face, "Offset", When::InCorner, "Corner",
     [](const Settings&, const FaceSettings& f) -> std::optional<QString> { return pointText(f.placement.offset); },
     [](const QString& key, const QString& text, Settings&, FaceSettings& f) -> Result {
         // Read into a copy, because a point that parses well can still be too large, and then the
         // offset already held has to stay.
         QPoint offset = f.placement.offset;
         // A filled Result is a problem, passed on as it is; an empty one means that the point was
         // read.
         if (Result problem = readPoint(key, text, offset))
             return problem;
         // An offset as large as the face would take the face off its corner's monitor.
         if (std::abs(offset.x()) >= face_layout::kFaceWidth || std::abs(offset.y()) >= face_layout::kFaceHeight)
             return notA(key, text, Problem::tr("時計より小さいずれ"), pointText(f.placement.offset));
         // Both parts are now less than the face's size at 100 per cent, whatever size the face is
         // shown at.
         f.placement.offset = offset;
         return std::nullopt;
     }},
    // Face<N>/Monitor=name  with a corner: the monitor's name
    {Group::Face, "Monitor", When::InCorner, "Corner",
     [](const Settings&, const FaceSettings& f) -> std::optional<QString> {
         // restoredTopLeft does not match by an empty name, so there is nothing worth writing; it
         // then goes by the geometry.
         if (f.placement.monitor.name.isEmpty())
             return std::nullopt;
         return f.placement.monitor.name;
     },
     [](const QString&, const QString& text, Settings&, FaceSettings& f) -> Result {
         // Taken as it stands, without trimming, because restoredTopLeft looks for a monitor of
         // exactly this name.
         f.placement.monitor.name = text;
         return std::nullopt;
     }},
    // Face<N>/MonitorGeometry=x,y,width,height  with a corner: the monitor's geometry
    {Group::Face, "MonitorGeometry", When::InCorner, "Corner",
     [](const Settings&, const FaceSettings& f) -> std::optional<QString> {
         // An empty rectangle would be refused by isSize when read back, so it is left out.
         if (f.placement.monitor.geometry.isEmpty())
             return std::nullopt;
         return rectText(f.placement.monitor.geometry);
     },
     [](const QString& key, const QString& text, Settings&, FaceSettings& f) -> Result {
         // For example "1920,0,2560,1440" is a monitor 2560 wide that begins where a 1920 wide one
         // ends.
         const auto n = numbers(text, 4);
         if (!n)
             return notA(key, text, Problem::tr("x,y,幅,高さ の形の長方形"), Problem::tr("なし"));
         // The first two numbers are a position and may be negative; the last two are lengths and
         // must be at least 1.
         if (!isCoordinate((*n)[0]) || !isCoordinate((*n)[1]) || !isSize((*n)[2]) || !isSize((*n)[3]))
             return notA(key, text,
                         Problem::tr("x,y が %1 から %2、幅,高さ が 1 から %3 の長方形")
                             .arg(-kMaxCoordinate)
                             .arg(kMaxCoordinate)
                             .arg(kMaxSize),
                         Problem::tr("なし"));
         f.placement.monitor.geometry = QRect((*n)[0], (*n)[1], (*n)[2], (*n)[3]);
         return std::nullopt;
     }},
    // Face<N>/Position=x,y  without a corner: the window's outer top-left
    {Group::Face, "Position", When::Dragged, "Corner",
     [](const Settings&, const FaceSettings& f) -> std::optional<QString> { return pointText(f.placement.position); },
     [](const QString& key, const QString& text, Settings&, FaceSettings& f) -> Result {
         // Can be read straight into the setting, since readPoint assigns only a point it has
         // accepted.
         return readPoint(key, text, f.placement.position);
     }},
    // Face<N>/InColumn=true  without a corner: the face stands in the column that follows the first face (false is
    // not written)
    {Group::Face, "InColumn", When::Dragged, "Corner",
     [](const Settings&, const FaceSettings& f) -> std::optional<QString> {
         // A missing key reads as false, the initial value, so only true has to be written.
         if (!f.placement.inColumn)
             return std::nullopt;
         return boolText(true);
     },
     [](const QString& key, const QString& text, Settings&, FaceSettings& f) -> Result {
         return readBool(key, text, f.placement.inColumn);
     }},
    // Face<N>/TitleBar, Face<N>/OnTop, Face<N>/AllWorkspaces=true | false
    {Group::Face, "TitleBar", When::Always, nullptr,
     [](const Settings&, const FaceSettings& f) -> std::optional<QString> { return boolText(f.titled); },
     [](const QString& key, const QString& text, Settings&, FaceSettings& f) -> Result {
         return readBool(key, text, f.titled);
     }},
    {Group::Face, "OnTop", When::Always, nullptr,
     [](const Settings&, const FaceSettings& f) -> std::optional<QString> { return boolText(f.onTop); },
     [](const QString& key, const QString& text, Settings&, FaceSettings& f) -> Result {
         return readBool(key, text, f.onTop);
     }},
    {Group::Face, "AllWorkspaces", When::Always, nullptr,
     [](const Settings&, const FaceSettings& f) -> std::optional<QString> { return boolText(f.allWorkspaces); },
     [](const QString& key, const QString& text, Settings&, FaceSettings& f) -> Result {
         return readBool(key, text, f.allWorkspaces);
     }},
    // Face<N>/TaskBar=true | false  its own entry in the task bar and the pager
    {Group::Face, "TaskBar", When::Always, nullptr,
     [](const Settings&, const FaceSettings& f) -> std::optional<QString> { return boolText(f.inTaskBar); },
     [](const QString& key, const QString& text, Settings&, FaceSettings& f) -> Result {
         return readBool(key, text, f.inTaskBar);
     }},
    // Countdown/Message=the message text, at most kMessageMaxBytes of Shift-JIS
    {Group::Countdown, "Message", When::Always, nullptr,
     [](const Settings& s, const FaceSettings&) -> std::optional<QString> { return s.messageText; },
     [](const QString& key, const QString& text, Settings& s, FaceSettings&) -> Result {
         // A view of the text's own UTF-16 units, without a copy; its length counts units, not
         // bytes, and it must not outlive text.
         const std::u16string_view units(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
         const std::size_t fit = shiftJisFit(units, kMessageMaxBytes);
         // The part that fits is kept even though a problem is returned below, so a filled Result
         // does not always mean that the value was thrown away. fit counts UTF-16 units, which is
         // what left takes.
         s.messageText = text.left(qsizetype(fit));
         if (fit < units.size())
             return Problem::tr("%1 が Shift-JIS で %2 バイトより長いため、収まるように切り詰めます")
                 .arg(key)
                 .arg(kMessageMaxBytes);
         return std::nullopt;
     }},
    // Countdown/Due=a running countdown's due moment, ISO 8601 with its offset from UTC, written in UTC:
    // 2024-01-07T09:05:00.000+00:00
    {Group::Countdown, "Due", When::Always, nullptr,
     [](const Settings& s, const FaceSettings&) -> std::optional<QString> {
         // Without a countdown the key is left out, and its absence is what tells the next start
         // that none was running.
         if (!s.countdown)
             return std::nullopt;
         return dueText(s.countdown->dueTime);
     },
     [](const QString& key, const QString& text, Settings& s, FaceSettings&) -> Result {
         const std::optional<std::int64_t> moment = utcMomentOf(text);
         // On a refused moment no countdown is made, so applies answers false for SoundAlarm and
         // ShowMessage, which would have nowhere to go.
         if (!moment)
             return notA(key, text, Problem::tr("2024-01-07T09:05:00.000Z のような時刻"),
                         Problem::tr("簡易タイマーなし"));
         // Makes the countdown with both actions off; the two entries that follow switch them on.
         // Read after them, Due would put both back to false.
         s.countdown = RunningCountdown{dateTimeFromUtcMilliseconds(*moment), false, false};
         return std::nullopt;
     }},
    // Countdown/SoundAlarm, Countdown/ShowMessage=true | false  with Due: what the countdown does when it runs out
    {Group::Countdown, "SoundAlarm", When::CountdownRuns, "Due",
     [](const Settings& s, const FaceSettings&) -> std::optional<QString> { return boolText(s.countdown->alarm); },
     [](const QString& key, const QString& text, Settings& s, FaceSettings&) -> Result {
         // Here and in the three functions like it the countdown is used without a test, so they
         // may be called only where applies holds for When::CountdownRuns.
         return readBool(key, text, s.countdown->alarm);
     }},
    {Group::Countdown, "ShowMessage", When::CountdownRuns, "Due",
     [](const Settings& s, const FaceSettings&) -> std::optional<QString> { return boolText(s.countdown->message); },
     [](const QString& key, const QString& text, Settings& s, FaceSettings&) -> Result {
         return readBool(key, text, s.countdown->message);
     }},
    // Mark<Z>/Place=a zone id of the time-zone database: Asia/Kolkata, UTC
    {Group::Mark, "Place", When::Always, nullptr,
     [](const Settings& s, const FaceSettings& f) -> std::optional<QString> {
         // The face serves only to carry the mark's number in its zone. The array is indexed
         // directly because markOf needs Settings it may change.
         const QString& place = s.marks[std::size_t(f.zone - 1)].place;
         return place.isEmpty() ? std::nullopt : std::optional<QString>(place);
     },
     [](const QString& key, const QString& text, Settings& s, FaceSettings& f) -> Result {
         const QByteArray id = text.trimmed().toLatin1();
         if (id != "UTC" && !QTimeZone::isTimeZoneIdAvailable(id))
             return notA(key, text, Problem::tr("時間帯データベースの場所"), Problem::tr("印の元の場所"));
         // The trimmed id is stored, so spaces around it in the file are gone when the settings
         // are next written.
         markOf(s, f).place = QString::fromLatin1(id);
         return std::nullopt;
     }},
    // Mark<Z>/Name=a name of one's own, at most kMarkNameMaxLength characters, without control characters
    {Group::Mark, "Name", When::Always, nullptr,
     [](const Settings& s, const FaceSettings& f) -> std::optional<QString> {
         const QString& name = s.marks[std::size_t(f.zone - 1)].name;
         return name.isEmpty() ? std::nullopt : std::optional<QString>(name);
     },
     [](const QString& key, const QString& text, Settings& s, FaceSettings& f) -> Result {
         // The cleaned name is stored first and then compared with the text to find out whether
         // anything was taken away. A name of 70 letters is kept as its first 64, with a problem
         // that says so.
         markOf(s, f).name = cleanedMarkName(text);
         if (markOf(s, f).name != text)
             return Problem::tr("%1 が %2 文字より長いか制御文字を含むため、切り詰めて整えます")
                 .arg(key)
                 .arg(kMarkNameMaxLength);
         return std::nullopt;
     }},
    // Mark<Z>/WorkHours=09:00-18:00, or past midnight 22:00-06:00
    {Group::Mark, "WorkHours", When::Always, nullptr,
     [](const Settings& s, const FaceSettings& f) -> std::optional<QString> {
         const std::optional<HoursOfDay>& hours = s.marks[std::size_t(f.zone - 1)].workHours;
         // A mark with no hours of its own writes no key, so it goes on following the default
         // hours.
         return hours ? std::optional<QString>(workHoursText(hours->start, hours->end)) : std::nullopt;
     },
     [](const QString& key, const QString& text, Settings& s, FaceSettings& f) -> Result {
         // The whole text has to parse; otherwise workHours is not assigned, and the message names
         // the hours that an empty workHours stands for.
         const std::optional<HoursOfDay> hours = parseWorkHours(text.trimmed());
         if (!hours)
             return notA(key, text, Problem::tr("08:30-17:00 のような勤務時間"), QStringLiteral("09:00-18:00"));
         markOf(s, f).workHours = hours;
         return std::nullopt;
     }},
    // Mark<Z>/WorkDays=mon-fri, sun-thu, sat,sun: the days the place works
    {Group::Mark, "WorkDays", When::Always, nullptr,
     [](const Settings& s, const FaceSettings& f) -> std::optional<QString> {
         const std::optional<WorkDays>& days = s.marks[std::size_t(f.zone - 1)].workDays;
         // Left out where no days were chosen, which is how the choice of the country's own
         // working days is remembered.
         return days ? std::optional<QString>(workDaysText(*days)) : std::nullopt;
     },
     [](const QString& key, const QString& text, Settings& s, FaceSettings& f) -> Result {
         // The text is handed over whole, not split at commas, because a comma may belong to the
         // value, as in "sat,sun".
         const std::optional<WorkDays> days = parseWorkDays(text.trimmed());
         if (!days)
             return notA(key, text, Problem::tr("mon-fri、sun-thu のような曜日"), Problem::tr("その国の勤務日"));
         markOf(s, f).workDays = days;
         return std::nullopt;
     }},
    // Mark<Z>/Country=the ISO 3166 code of the city chosen for the mark's place (its flag): SE
    {Group::Mark, "Country", When::Always, nullptr,
     [](const Settings& s, const FaceSettings& f) -> std::optional<QString> {
         // Empty means that the zone's own country gives the flag, so only a country that was
         // chosen is written.
         const QString& country = s.marks[std::size_t(f.zone - 1)].country;
         return country.isEmpty() ? std::nullopt : std::optional<QString>(country);
     },
     [](const QString& key, const QString& text, Settings& s, FaceSettings& f) -> Result {
         const QString code = text.trimmed();
         // "se" is refused as well as "SWE", and the country already held stays.
         if (!isCountryCode(code))
             return notA(key, text, Problem::tr("国コード (SE など)"), Problem::tr("時間帯の国"));
         markOf(s, f).country = code;
         return std::nullopt;
     }},
}};

} // namespace

const QString kCountdownGroup = QStringLiteral("Countdown");
const QString kMarkGroup = QStringLiteral("Mark");

// The number is written without leading zeros, the only form faceNumber accepts: 0 gives "Face0".
QString faceGroup(int index)
{
    return QStringLiteral("Face%1").arg(index);
}

std::span<const Key> keys()
{
    // The span looks into the static table itself, so it stays valid while the program runs and
    // keeps the reading order.
    return kKeyTable;
}

// The answer follows the values as they are at the moment of the call. While settings are being
// read it is therefore right for Offset or Position only once Corner has been read, and for
// SoundAlarm only once Due has.
bool applies(When when, const Settings& settings, const FaceSettings& face)
{
    // There is no default label, so a compiler can warn when a new When is not handled; the false
    // after the switch is for values outside the enumeration.
    switch (when) {
    case When::Always:
        return true;
    case When::InCorner:
        return face.placement.corner.has_value();
    case When::Dragged:
        return !face.placement.corner.has_value();
    case When::CountdownRuns:
        return settings.countdown.has_value();
    }
    return false;
}

// The number means a face's index from 0 for Face and a mark's number from 1 for Mark; the other
// two groups ignore it. With 3 the results are "Face3/" and "Mark3/".
QString groupPrefix(Group group, int face)
{
    switch (group) {
    case Group::General:
        // Keys of [General] stand without a group in SettingsValues, so Mode is looked up as
        // "Mode".
        return QString();
    case Group::Face:
        return faceGroup(face) + QLatin1Char('/');
    case Group::Countdown:
        return kCountdownGroup + QLatin1Char('/');
    case Group::Mark:
        return kMarkGroup + QString::number(face) + QLatin1Char('/');
    }
    return QString();
}

} // namespace model::settings_keys
