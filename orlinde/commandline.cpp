#include "orlinde/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>
#include "orlinde/displaymodes.h"
#include "orlinde/form1.h"
#include "sphere/timetext.h"
#include "platform/button.h"
#include "platform/checkbox.h"
#include "platform/combobox.h"
#include "platform/textbox.h"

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

} // namespace

CommandLineOutcome runCommandLine(const QStringList& arguments, Form1& form, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The navigational triangle on the plane of the meridian, the time diagram and the great-circle view."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    for (const FieldOption& o : fieldOptions)
        parser.addOption({QString::fromLatin1(o.name), QString::fromLatin1(o.help), QString::fromLatin1(o.valueName)});
    const QCommandLineOption body(QStringLiteral("body"), QStringLiteral("The body's name, such as Sun or Vega."),
                                  QStringLiteral("name"));
    const QCommandLineOption ut(QStringLiteral("ut"), QStringLiteral("Universal time, HH:MM or HH:MM:SS."),
                                QStringLiteral("time"));
    const QCommandLineOption mode(QStringLiteral("mode"), QStringLiteral("The view: meridian, time or great-circle."),
                                  QStringLiteral("view"));
    const QCommandLineOption ellipse(QStringLiteral("ellipse"),
                                     QStringLiteral("Draw the hour and vertical circles as ellipses."));
    const QCommandLineOption exportTo(
        QStringList{QStringLiteral("export")},
        QStringLiteral("Write FILE without showing the window: .pdf the printed page, .png or .svg the diagram."),
        QStringLiteral("FILE"));
    parser.addOptions({body, ut, mode, ellipse, exportTo});

    const auto fail = [&](const QString& message) {
        err << "orlinde: " << message << '\n' << "Try 'orlinde --help'.\n";
        err.flush();
        return CommandLineOutcome{true, 2};
    };
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (parser.isSet(help)) {
        out << parser.helpText();
        out.flush();
        return {true, 0};
    }
    if (parser.isSet(version)) {
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << '\n';
        out.flush();
        return {true, 0};
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));

    // Check everything before anything changes.
    for (const FieldOption& o : fieldOptions) {
        const QString name = QString::fromLatin1(o.name);
        if (parser.isSet(name) && !matches(parser.value(name), o))
            return fail(QStringLiteral("--%1: \"%2\" is not an angle such as %3")
                            .arg(name, parser.value(name), QLatin1String(o.example)));
    }
    if (parser.isSet(ut) && !sphere::utHours(parser.value(ut)))
        return fail(QStringLiteral("--ut: \"%1\" is not a time such as 18:00:00").arg(parser.value(ut)));
    int modeIndex = -1;
    if (parser.isSet(mode)) {
        for (int k = 0; k < 3; ++k)
            if (parser.value(mode) == QLatin1String(modeNames[k]))
                modeIndex = k;
        if (modeIndex < 0)
            return fail(QStringLiteral("--mode: \"%1\" is not one of meridian, time, great-circle").arg(parser.value(mode)));
    }

    const Form1Controls& ui = form.controls();
    if (parser.isSet(body))
        ui.body->setText(parser.value(body));
    if (parser.isSet(ut))
        ui.UT->setText(parser.value(ut).trimmed());
    for (const FieldOption& o : fieldOptions) {
        const QString name = QString::fromLatin1(o.name);
        if (parser.isSet(name))
            (ui.*o.box)->setText(parser.value(name).trimmed());
    }
    if (parser.isSet(ellipse))
        ui.drawEllipse->setValue(platform::CheckValue::Checked);
    if (modeIndex >= 0) {
        const QString caption = QString::fromLatin1(displayModes[std::size_t(modeIndex)].caption);
        for (int k = 0; k < 3 && ui.display->caption() != caption; ++k)
            ui.display->press();
    }

    if (!parser.isSet(exportTo))
        return {};
    if (const std::optional<QString> error = form.exportDiagram(parser.value(exportTo))) {
        err << "orlinde: " << *error << '\n';
        err.flush();
        return {true, 1};
    }
    return {true, 0};
}

} // namespace orlinde
