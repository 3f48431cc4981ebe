// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the diagram window's figures are drawn from: the angles of the triangle, the
// body, its SHA and the UT, the check boxes, the LHA box and the display mode. The
// window's boxes, bars, check boxes, body list and `display` button are editors of it;
// the figures on the screen, on paper and in a file, and the Sight window, read it and
// never the widgets.
//
// Each field keeps the text as it was entered (the printout's value block and the
// Sight window show it as it stands) and the numbers read from it once, at the change,
// by the reading rules of sphere/angletext.h: a text with no number reads 0. Angles are
// degrees; latitude and declination are north positive, longitude east positive, the
// hour angle westward.
//
// changed() is emitted once per change: a setter outside an Edit emits at once, and
// every setter inside one (however deeply nested) emits once, when the outermost Edit
// ends, if anything changed at all.

#include <array>
#include <cstddef>
#include <optional>
#include <QObject>
#include <QString>
#include "orlinde/displaymodes.h"
#include "sphere/meridianfigures.h"
#include "sphere/timefigures.h"

namespace orlinde {

// The texts of the inputs; the first six are the angles with a text / scroll-bar pair,
// in the order of the pair table (orlinde/anglepairs.h).
enum class InputText { Lat, Lon, Dec, T, Z, Ho, Body, Ut, Sha };
inline constexpr std::size_t inputTextCount = 9;

// The check boxes that change the meridian-plane figures.
enum class InputCheck {
    HideHorizon,
    HideEquator,
    VerticalConstruct,   // `drawHrConstruct`, captioned "Vert Circle Construct"
    HourConstruct,       // `drawVertConstruct`, captioned "Hour Circle Construct"
    Ellipse,             // `drawEllipse`: the circles drawn as ellipses
};
inline constexpr std::size_t inputCheckCount = 5;

class DiagramInputs : public QObject {
    Q_OBJECT
public:
    explicit DiagramInputs(QObject* parent = nullptr);

    // Holds changed() back until the outermost Edit ends; one signal for all of it.
    class Edit {
    public:
        explicit Edit(DiagramInputs& inputs);
        ~Edit();
        Edit(const Edit&) = delete;
        Edit& operator=(const Edit&) = delete;

    private:
        DiagramInputs& in_;
    };

    // ---- as entered -------------------------------------------------------------
    const QString& text(InputText field) const { return texts_[std::size_t(field)]; }
    bool checked(InputCheck box) const { return checks_[std::size_t(box)]; }
    // `t` holds a local hour angle (the LHA box is ticked) rather than a meridian angle.
    bool lhaMode() const { return lhaMode_; }
    DisplayMode displayMode() const { return mode_; }

    // Each returns whether the value changed (an unchanged value emits nothing).
    bool setText(InputText field, const QString& text);
    bool setChecked(InputCheck box, bool on);
    bool setLhaMode(bool on);
    bool setDisplayMode(DisplayMode mode);

    // ---- as numbers ---------------------------------------------------------------
    float latitude() const { return latitude_; }
    float declination() const { return declination_; }
    float azimuth() const { return azimuth_; }
    float altitude() const { return altitude_; }
    // The westward hour angle that `t` stands for, in either state of the LHA box.
    float westHourAngle() const { return westHourAngle_; }
    // The time diagram's longitude, meridian angle (west positive), body, SHA and UT.
    const sphere::TimeInputs& time() const { return time_; }
    // The body names a star (or nothing, or anything typed): its SHA counts.
    bool isStar() const { return star_; }
    sphere::MeridianOptions meridianOptions() const;

signals:
    void changed();

private:
    void changedField();
    void flush();
    // All the numbers again from the texts.
    void readNumbers();
    // The numbers that `field`'s text gives, after that text changed: a keystroke
    // reads its own field, not all nine.
    void readNumbers(InputText field);

    std::array<QString, inputTextCount> texts_;
    std::array<bool, inputCheckCount> checks_{};
    bool lhaMode_ = false;
    DisplayMode mode_ = DisplayMode::Meridian;

    float latitude_ = 0.0f;
    float declination_ = 0.0f;
    float azimuth_ = 0.0f;
    float altitude_ = 0.0f;
    float westHourAngle_ = 0.0f;
    sphere::TimeInputs time_;
    bool star_ = true;

    int editDepth_ = 0;
    bool pending_ = false;   // something changed inside the Edit under way
};

// The caption over `t`: "DLo" in the great-circle mode; otherwise "LHA" while `t`
// holds a local hour angle, else "t".
QString tLabelCaption(const DiagramInputs& inputs);

} // namespace orlinde
