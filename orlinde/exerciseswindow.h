// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Exercises window: exercise sets with answer keys (exercises/exercisedraw.h) for an
// instructor, and one exercise at a time for a student. The number, seed, kinds and
// dates are read back from the fields at each use; the set they draw is kept until they
// change. Preview, Print and Export PDF give the class's pages and the key after them
// (orlinde/exercisepages.h); Draw lists the set's exercises, and Take This One hands the
// one picked to whoever listens to exerciseChosen (the Sight window's check mode), with
// its situation and the true position kept for its key.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <QWidget>
#include "exercises/exercisedraw.h"
#include "exercises/exercisetext.h"
#include "platform/dialogs.h"
#include "platform/printtarget.h"
#include "suite/windowhooks.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace platform {
class DrawingSurface;
}

namespace orlinde {

inline constexpr std::size_t exerciseKindCount = 7;

struct ExercisesControls {
    QSpinBox* exercisesCount = nullptr;
    QLineEdit* exercisesSeed = nullptr;
    // exercisesKind_0 … _6, in the order of exercises::exerciseKindNames.
    std::array<QCheckBox*, exerciseKindCount> exercisesKind{};
    QLineEdit* exercisesFrom = nullptr;   // YYYY-MM-DD
    QLineEdit* exercisesTo = nullptr;
    QLabel* exercisesMessage = nullptr;   // the set drawn, or why not
    QPushButton* exercisesDraw = nullptr;
    QPushButton* exercisesPreview = nullptr;
    QPushButton* exercisesPrint = nullptr;
    QPushButton* exercisesExport = nullptr;
    QListWidget* exercisesList = nullptr; // the set's exercises, one a row
    QPushButton* exercisesTake = nullptr;
};

struct ExercisesState {
    std::optional<exercises::ExerciseSetRequest> drawnFor;   // the fields the set was drawn from
    std::vector<exercises::Exercise> set;
    std::vector<exercises::ExerciseBlock> blocks;
};

class ExercisesWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own, owned by `owner` (the diagram window).
    explicit ExercisesWindow(QWidget* owner);
    ~ExercisesWindow() override;

    const ExercisesControls& controls() const { return ui; }
    const ExercisesState& state() const { return st; }

    // ---- routines -------------------------------------------------------------
    // The set of the fields, drawn again only when they changed, and listed; false (with
    // the reason in the message line) when the fields do not read or give no set.
    bool drawSet();
    void exercisesDrawClick();
    // The class's pages and the key in the print preview.
    void exercisesPreviewClick();
    // The printer dialog, then one document of every page per copy.
    void exercisesPrintClick();
    // A PDF file chosen in the save dialog, written whole or not at all.
    void exercisesExportClick();
    // Emits exerciseChosen for the exercise picked in the list; a beep without one.
    void exercisesTakeClick();
    // Every page of the set on `page`, without its EndDoc; false without a set.
    bool printSet(platform::DrawingSurface& page, const std::function<bool()>& newPage) const;

    // ---- hooks for tests ---------------------------------------------------------
    void setPrintTarget(std::unique_ptr<platform::PrintTarget> target) { printTarget_ = std::move(target); }
    void setSaveDialog(std::function<platform::SaveChoice(QWidget*)> dialog) { saveDialog_ = std::move(dialog); }
    suite::WindowHooks& hooks() { return hooks_; }

signals:
    // One exercise for a student: its situation (a fix's three sights and run) and the
    // true position its key was made from.
    void exerciseChosen(const exercises::Exercise& exercise);

private:
    void buildControls();
    void connectActions();
    void closeWindow();
    // The fields as a request, or why they do not read.
    almanac::Outcome<exercises::ExerciseSetRequest> readRequest() const;
    void showMessage(const QString& text);
    platform::PrintTarget& printTarget();

    ExercisesControls ui;
    ExercisesState st;
    std::unique_ptr<platform::PrintTarget> printTarget_;
    std::function<platform::SaveChoice(QWidget*)> saveDialog_;
    suite::WindowHooks hooks_{QStringLiteral("Exercises")};
};

} // namespace orlinde

// For queued connections and signal spies of exerciseChosen.
Q_DECLARE_METATYPE(exercises::Exercise)
