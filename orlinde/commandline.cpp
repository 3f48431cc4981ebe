#include "orlinde/commandline.h"

#include <QRegularExpression>
#include <QTextStream>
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
    const char* name;
    const char* valueName;
    const char* help;
    platform::TextBox* Form1Controls::*box;
    const char* pattern;   // the number and the letters it may carry, any case
    const char* example;
};

constexpr const char* number = "[+-]?(\\d+(\\.\\d*)?|\\.\\d+)";

const FieldOption fieldOptions[] = {
    {"lat", "angle", "Latitude, such as 38N (in the great-circle view L1).", &Form1Controls::Lat, "[NS]?", "38N"},
    {"lon", "angle", "Longitude, such as 122W.", &Form1Controls::lon, "[EW]?", "122W"},
    {"t", "angle", "Meridian angle, such as 060E (in the great-circle view DLo).", &Form1Controls::t, "[EW]?", "060E"},
    {"dec", "angle", "Declination, such as 20S (in the great-circle view L2).", &Form1Controls::Dec, "[NS]?", "20S"},
    {"z", "degrees", "Azimuth, such as 030 (in the great-circle view Cn).", &Form1Controls::Z, "", "030"},
    {"ho", "degrees", "Altitude, such as 20 (in the great-circle view co-D).", &Form1Controls::Ho, "", "20"},
    {"sha", "degrees", "Sidereal hour angle of a star, such as 80.", &Form1Controls::SHA, "", "80"},
};

bool matches(const QString& value, const FieldOption& o)
{
    const QRegularExpression re(QStringLiteral("^\\s*%1%2\\s*$").arg(QLatin1String(number), QLatin1String(o.pattern)),
                                QRegularExpression::CaseInsensitiveOption);
    return re.match(value).hasMatch();
}

const char* const modeNames[] = {"meridian", "time", "great-circle"};

const QCommandLineOption bodyOption(QStringLiteral("body"), QStringLiteral("The body's name, such as Sun or Vega."),
                                    QStringLiteral("name"));
const QCommandLineOption utOption(QStringLiteral("ut"), QStringLiteral("Universal time, HH:MM or HH:MM:SS."),
                                  QStringLiteral("time"));
const QCommandLineOption modeOption(QStringLiteral("mode"), QStringLiteral("The view: meridian, time or great-circle."),
                                    QStringLiteral("view"));
const QCommandLineOption ellipseOption(QStringLiteral("ellipse"),
                                       QStringLiteral("Draw the hour and vertical circles as ellipses."));
const QCommandLineOption exportOption(
    QStringLiteral("export"),
    QStringLiteral("Write FILE without showing the window: .pdf the printed page, .png or .svg the diagram."),
    QStringLiteral("FILE"));

} // namespace

CommandLine::CommandLine()
    : suite_({"orlinde",
              "The navigational triangle on the plane of the meridian, the time diagram\n"
              "and the great-circle sailing diagram."})
{
    QCommandLineParser& parser = suite_.parser();
    for (const FieldOption& o : fieldOptions)
        parser.addOption({QString::fromLatin1(o.name), QString::fromLatin1(o.help), QString::fromLatin1(o.valueName)});
    parser.addOptions({bodyOption, utOption, modeOption, ellipseOption});
    suite_.addWindowlessOption(exportOption);
    sight_.addOptions();
    suite_.setValueCheck([this] { return checkValues(); });
}

CommandLineOutcome CommandLine::parse(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const CommandLineOutcome parsed = suite_.parse(arguments, out, err);
    return parsed.exitNow || !sight_.asked() ? parsed : sight_.print(out, err);
}

QString CommandLine::checkValues()
{
    if (const QString why = sight_.check(); !why.isEmpty() || sight_.asked())
        return why;
    const QCommandLineParser& parser = suite_.parser();
    for (const FieldOption& o : fieldOptions) {
        const QString name = QString::fromLatin1(o.name);
        if (parser.isSet(name) && !matches(parser.value(name), o))
            return QStringLiteral("--%1: \"%2\" is not an angle such as %3")
                .arg(name, parser.value(name), QLatin1String(o.example));
    }
    if (parser.isSet(utOption) && !sphere::utHours(parser.value(utOption)))
        return QStringLiteral("--ut: \"%1\" is not a time such as 18:00:00").arg(parser.value(utOption));
    modeIndex_ = -1;
    if (parser.isSet(modeOption)) {
        for (int k = 0; k < 3; ++k)
            if (parser.value(modeOption) == QLatin1String(modeNames[k]))
                modeIndex_ = k;
        if (modeIndex_ < 0)
            return QStringLiteral("--mode: \"%1\" is not one of meridian, time, great-circle").arg(parser.value(modeOption));
    }
    return {};
}

CommandLineOutcome CommandLine::apply(Form1& form, QTextStream& err)
{
    const QCommandLineParser& parser = suite_.parser();
    const Form1Controls& ui = form.controls();
    if (parser.isSet(bodyOption))
        ui.body->setText(parser.value(bodyOption));
    if (parser.isSet(utOption))
        ui.UT->setText(parser.value(utOption).trimmed());
    for (const FieldOption& o : fieldOptions) {
        const QString name = QString::fromLatin1(o.name);
        if (parser.isSet(name))
            (ui.*o.box)->setText(parser.value(name).trimmed());
    }
    if (parser.isSet(ellipseOption))
        ui.drawEllipse->setValue(platform::CheckValue::Checked);
    if (modeIndex_ >= 0) {
        const QString caption = QString::fromLatin1(displayModes[std::size_t(modeIndex_)].caption);
        for (int k = 0; k < 3 && ui.display->caption() != caption; ++k)
            ui.display->press();
    }

    if (!parser.isSet(exportOption))
        return {};
    if (const std::optional<QString> error = form.exportDiagram(parser.value(exportOption)))
        return suite_.fail(*error, err);
    return {true, 0};
}

CommandLineOutcome runCommandLine(const QStringList& arguments, Form1& form, QTextStream& out, QTextStream& err)
{
    CommandLine commandLine;
    const CommandLineOutcome parsed = commandLine.parse(arguments, out, err);
    return parsed.exitNow ? parsed : commandLine.apply(form, err);
}

} // namespace orlinde
