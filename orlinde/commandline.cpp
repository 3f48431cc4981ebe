// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/commandline.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>
#include "orlinde/anglepairs.h"
#include "orlinde/displaymodes.h"
#include "orlinde/form1.h"
#include "sphere/timetext.h"
#include "platform/controls/button.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/combobox.h"
#include "platform/controls/textbox.h"

namespace orlinde {

namespace {

// An option that goes into one field: its name, the field, and what a value must look like.
struct FieldOption {
    // The name without its dashes; checkValues and apply both look the option up by it.
    const char* name;
    const char* valueName;
    const char* help;
    // The field in Form1's controls that apply writes to, as a pointer to member because the table
    // exists apart from any form.
    platform::TextBox* Form1Controls::*box;
    // Only the letters part of the expression; matches puts the number before it. An empty text
    // means the value has no side letter and may carry a sign instead.
    const char* pattern;   // the number and the letters it may carry, any case
    const char* example;
    // The field's scroll bar: a value it cannot hold is refused. None for SHA, which has no bar.
    std::optional<PairIndex> pair;
    // Only words for the message. The test itself is the bar's, through pair, so a change to a
    // bar's limits needs this text changed by hand.
    const char* range;     // what the bar holds, for the refusal
};

// Takes 20, 20., .5 and -5.25. The outer brackets keep the alternatives together when matches adds
// anchors and letters around them.
constexpr const char* number = "[+-]?(\\d+(\\.\\d*)?|\\.\\d+)";
// An angle with a side has no sign: the letter gives the side, and the field would read
// "-38S" as 38 N.
constexpr const char* unsignedNumber = "(\\d+(\\.\\d*)?|\\.\\d+)";

// The order counts: checkValues reports the first bad value in this order, and apply fills the
// fields in it.
const FieldOption fieldOptions[] = {
    {"lat", "angle", QT_TRANSLATE_NOOP("suite::CommandLine", "Latitude, such as 38N (in the great-circle view L1)."), &Form1Controls::Lat, "[NS]?", "38N",
     PairIndex::Lat, "90S to 90N"},
    {"lon", "angle", QT_TRANSLATE_NOOP("suite::CommandLine", "Longitude, such as 122W."), &Form1Controls::lon, "[EW]?", "122W", PairIndex::Lon,
     "180E to 180W"},
    {"t", "angle", QT_TRANSLATE_NOOP("suite::CommandLine", "Meridian angle, such as 060E (in the great-circle view DLo)."), &Form1Controls::t, "[EW]?", "060E",
     PairIndex::T, "360E to 360W"},
    {"dec", "angle", QT_TRANSLATE_NOOP("suite::CommandLine", "Declination, such as 20S (in the great-circle view L2)."), &Form1Controls::Dec, "[NS]?", "20S",
     PairIndex::Dec, "90S to 90N"},
    {"z", "degrees", QT_TRANSLATE_NOOP("suite::CommandLine", "Azimuth, such as 030 (in the great-circle view Cn)."), &Form1Controls::Z, "", "030", PairIndex::Z,
     "0 to 360"},
    {"ho", "degrees", QT_TRANSLATE_NOOP("suite::CommandLine", "Altitude, such as 20 (in the great-circle view co-D)."), &Form1Controls::Ho, "", "20",
     PairIndex::Ho, "-90 to 90"},
    {"sha", "degrees", QT_TRANSLATE_NOOP("suite::CommandLine", "Sidereal hour angle of a star, such as 80."), &Form1Controls::SHA, "", "80", std::nullopt, ""},
};

// Checks the form of a value, not its size. For lat the whole expression allows 38N, 38n, 38.5 and
// blanks around them, but refuses "38 N" with a blank inside, 38-30N, and -38 because a sided
// angle takes no sign. For ho, -5 passes.
bool matches(const QString& value, const FieldOption& o)
{
    // An empty pattern ends at once, so its first character tells whether the option takes a side
    // letter.
    const bool sided = *o.pattern != '\0';
    const QRegularExpression re(QStringLiteral("^\\s*%1%2\\s*$").arg(QLatin1String(sided ? unsignedNumber : number),
                                                                    QLatin1String(o.pattern)),
                                QRegularExpression::CaseInsensitiveOption);
    return re.match(value).hasMatch();
}

// The value as the field would take it (the LHA box is clear at start): within what
// its bar holds, or an option without a bar.
bool fitsTheBar(const QString& value, const FieldOption& o)
{
    // Trimmed as apply trims it, so the text tested is the text the field gets. An option without
    // a pair passes whatever its size.
    return !o.pair || anglePair(*o.pair).textToBar(value.trimmed(), false).has_value();
}

// In the order of displayModes: the index found here picks the row there in apply, and the loop in
// checkValues counts three names.
const char* const modeNames[] = {"meridian", "time", "great-circle"};

// These options are built during static initialization, before main has set up a translator, so
// their help is only marked for translation. The constructor, checkValues and apply share the same
// objects, which keeps the option names in one place.
const QCommandLineOption bodyOption(QStringLiteral("body"), QStringLiteral(QT_TRANSLATE_NOOP("suite::CommandLine", "The body's name, such as Sun or Vega.")),
                                    QStringLiteral("name"));
// The figure in the help follows from the Earth's turning 15' of arc in a minute of time, or 0.25'
// in a second: 0.9 * 0.25 = 0.225, given as 0.23'.
const QCommandLineOption utOption(
    QStringLiteral("ut"),
    QStringLiteral(QT_TRANSLATE_NOOP("suite::CommandLine", "Universal time, HH:MM or HH:MM:SS. UT is UT1: the time signals' UTC differs from it by less "
                   "than 0.9 s (up to 0.23' of GHA). The almanac places the bodies at TT = UT1 + Delta T, "
                   "Delta T from the Espenak-Meeus polynomials (NASA/TP-2006-214141).")),
    QStringLiteral("time"));
const QCommandLineOption modeOption(QStringLiteral("mode"), QStringLiteral(QT_TRANSLATE_NOOP("suite::CommandLine", "The view: meridian, time or great-circle.")),
                                    QStringLiteral("view"));
const QCommandLineOption ellipseOption(QStringLiteral("ellipse"),
                                       QStringLiteral(QT_TRANSLATE_NOOP("suite::CommandLine", "Draw the hour and vertical circles as ellipses.")));
const QCommandLineOption exportOption(
    QStringLiteral("export"),
    QStringLiteral(QT_TRANSLATE_NOOP("suite::CommandLine", "Write FILE without showing the window: .pdf the printed page, .png or .svg the diagram.")),
    QStringLiteral("FILE"));
const QCommandLineOption formOption(
    QStringLiteral("form"), QStringLiteral(QT_TRANSLATE_NOOP("suite::CommandLine", "With --export: the blank work sheet (the Form button's page) as .pdf.")));

} // namespace

CommandLine::CommandLine()
    : suite_({"orlinde",
              QT_TRANSLATE_NOOP("suite::CommandLine",
                                "The navigational triangle on the plane of the meridian, the time diagram\n"
                                "and the great-circle sailing diagram.")})
{
    // The options have to be registered before parse runs, as Qt's parser treats an option it does
    // not know as an error. Its help lists them in the order they are added.
    QCommandLineParser& parser = suite_.parser();
    for (const FieldOption& o : fieldOptions)
        parser.addOption({QString::fromLatin1(o.name), QString::fromLatin1(o.help), QString::fromLatin1(o.valueName)});
    parser.addOptions({bodyOption, utOption, modeOption, ellipseOption, formOption});
    suite_.addWindowlessOption(exportOption);
    sight_.addOptions();
    tables_.addOptions();
    pages_.addOptions();
    events_.addOptions();
    stars_.addOptions();
    latitude_.addOptions();
    exercises_.addOptions();
    // The callback holds this, so the object must stay where it is while suite_ may call it; a
    // copied or moved CommandLine would still have its values checked by the first one.
    suite_.setValueCheck([this] { return checkValues(); });
}

// At most one of the jobs runs, the first one asked for in this order. checkValues goes through
// them in the same order and stops at the job asked for, so the job that runs is the one whose
// options were checked. With exercises and tables both asked for, only the exercises are checked
// and written.
CommandLineOutcome CommandLine::parse(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const CommandLineOutcome parsed = suite_.parse(arguments, out, err);
    if (!parsed.exitNow && exercises_.asked())
        return exercises_.write(err);
    if (!parsed.exitNow && tables_.asked())
        return tables_.write(err);
    if (!parsed.exitNow && pages_.asked())
        return pages_.write(err);
    if (!parsed.exitNow && events_.asked())
        return events_.print(out);
    if (!parsed.exitNow && stars_.asked())
        return stars_.print(out, err);
    if (!parsed.exitNow && latitude_.asked())
        return latitude_.print(out, err);
    // With no job asked for, the plain result goes back with exitNow false, and runCommandLine
    // goes on to apply.
    return parsed.exitNow || !sight_.asked() ? parsed : sight_.print(out, err);
}

// Returns an empty text when the values are good, otherwise the reason for refusing them. A job
// that is asked for ends the check even when its own answer is empty, so the field, time and view
// options below are not looked at then. A job that is not asked for may still refuse options that
// belong to it.
QString CommandLine::checkValues()
{
    // Comes before the jobs, so a refusal here stands even when one of them is asked for.
    if (const QString why = sight_.methodRefusal(); !why.isEmpty())
        return why;
    // --exercises reads --to, which --tables would refuse without a table.
    if (const QString why = exercises_.check(); !why.isEmpty() || exercises_.asked())
        return why;
    if (const QString why = tables_.check(); !why.isEmpty() || tables_.asked())
        return why;
    if (const QString why = pages_.check(); !why.isEmpty() || pages_.asked())
        return why;
    // The events read --date, which the sight's check would refuse without a sight.
    if (events_.asked())
        return events_.check();
    // Like the events, the stars are checked only when asked for, and their answer is final either
    // way.
    if (stars_.asked())
        return stars_.check();
    if (const QString why = latitude_.check(); !why.isEmpty() || latitude_.asked())
        return why;
    if (const QString why = sight_.check(); !why.isEmpty() || sight_.asked())
        return why;
    const QCommandLineParser& parser = suite_.parser();
    for (const FieldOption& o : fieldOptions) {
        const QString name = QString::fromLatin1(o.name);
        if (!parser.isSet(name))
            continue;
        // For an option given more than once Qt returns the last value, here and in apply alike:
        // --lat 38N --lat 40N checks and sets 40N.
        const QString value = parser.value(name);
        // Form before size, so that "abc" is called no angle and 95N is called beyond the field.
        // The three texts go into the message in one arg call, which leaves a % sign inside the
        // user's value alone.
        if (!matches(value, o))
            return QCoreApplication::translate("orlinde::CommandLine", "--%1: \"%2\" is not an angle such as %3").arg(name, value, QLatin1String(o.example));
        if (!fitsTheBar(value, o))
            return QCoreApplication::translate("orlinde::CommandLine", "--%1: \"%2\" is beyond what the field holds (%3)")
                .arg(name, value, QLatin1String(o.range));
    }
    if (parser.isSet(utOption) && !sphere::utHours(parser.value(utOption)))
        return QCoreApplication::translate("orlinde::CommandLine", "--ut: \"%1\" is not a time such as 18:00:00").arg(parser.value(utOption));
    if (parser.isSet(formOption) && !parser.isSet(exportOption))
        return QCoreApplication::translate("orlinde::CommandLine", "--form: the blank form is only written with --export FILE.pdf");
    // -1 means no view was asked for, and apply then leaves the view as it is. Resetting it here
    // keeps an earlier parse from showing through.
    modeIndex_ = -1;
    if (parser.isSet(modeOption)) {
        // The comparison is exact: "time" is found at index 1, while "Time" is refused.
        for (int k = 0; k < 3; ++k)
            if (parser.value(modeOption) == QLatin1String(modeNames[k]))
                modeIndex_ = k;
        if (modeIndex_ < 0)
            return QCoreApplication::translate("orlinde::CommandLine", "--mode: \"%1\" is not one of meridian, time, great-circle").arg(parser.value(modeOption));
    }
    return {};
}

// Needs a parse that did not end the run, since it reads the parser's values and modeIndex_
// without checking them again. Options that were not given leave their controls untouched.
CommandLineOutcome CommandLine::apply(Form1& form, QTextStream& err)
{
    const QCommandLineParser& parser = suite_.parser();
    const Form1Controls& ui = form.controls();
    if (parser.isSet(bodyOption))
        ui.body->setText(parser.value(bodyOption));
    if (parser.isSet(utOption))
        ui.UT->setText(parser.value(utOption).trimmed());
    // The mode first: entering the great-circle view rewrites co-D from its bar, which
    // would round away a co-D typed before it.
    if (modeIndex_ >= 0) {
        const QString caption = QString::fromLatin1(displayModes[std::size_t(modeIndex_)].caption);
        // Presses the button until its caption is that of the wanted view, and not at all if it
        // already is. The count ends the loop after three presses even if no caption matches.
        for (int k = 0; k < 3 && ui.display->caption() != caption; ++k)
            ui.display->press();
    }
    for (const FieldOption& o : fieldOptions) {
        const QString name = QString::fromLatin1(o.name);
        if (parser.isSet(name))
            (ui.*o.box)->setText(parser.value(name).trimmed());
    }
    if (parser.isSet(ellipseOption))
        ui.drawEllipse->setValue(platform::CheckValue::Checked);

    // The export comes after every control is set, so the file shows the values given. Without it
    // an empty outcome goes back and the run carries on.
    if (!parser.isSet(exportOption))
        return {};
    const ExportContent content = parser.isSet(formOption) ? ExportContent::BlankForm : ExportContent::Diagram;
    if (const std::optional<QString> error = form.exportDiagram(parser.value(exportOption), content))
        return suite_.fail(*error, err);
    // The file is written, so the run ends here with exit code 0.
    return {true, 0};
}

bool CommandLine::wantsDesignedZoom() const
{
    // Reads what the parser holds, so it has an answer only after parse.
    return !suite_.screenshotFile().isEmpty() || suite_.parser().isSet(exportOption);
}

CommandLineOutcome runCommandLine(const QStringList& arguments, Form1& form, QTextStream& out, QTextStream& err)
{
    // One object serves both steps, because apply depends on the values and the view index that
    // parse left in it. The form is not touched when parse ends the run.
    CommandLine commandLine;
    const CommandLineOutcome parsed = commandLine.parse(arguments, out, err);
    return parsed.exitNow ? parsed : commandLine.apply(form, err);
}

} // namespace orlinde
