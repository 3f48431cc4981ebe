// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A print target on a recording page of 8 x 10.5 inches at unequal resolutions, whose
// printer dialog gives a fixed answer (testsupport::RecordingTarget) and whose page can
// fail to begin or to end.

#include <optional>
#include "platform/surface/recordingpage.h"
#include "support/recordingtarget.h"

namespace printtest {

class FailingPage : public platform::RecordingPage {
public:
    enum class Fail { None, Begin, End };
    explicit FailingPage(Fail f) : RecordingPage(8.0, 10.5, 600, 300), fail(f) {}
    bool endDoc() override
    {
        const bool ok = RecordingPage::endDoc();
        return fail == Fail::End ? false : ok;
    }
    Fail fail;

protected:
    QPainter* beginPaint() override { return fail == Fail::Begin ? nullptr : RecordingPage::beginPaint(); }
};

// The failing page comes before the target that draws on it.
struct FailingPageHolder {
    explicit FailingPageHolder(FailingPage::Fail fail) : page_(fail) {}
    FailingPage page_;
};

class RecordingOutput : public FailingPageHolder, public testsupport::RecordingTarget {
public:
    explicit RecordingOutput(std::optional<int> answer, FailingPage::Fail fail = FailingPage::Fail::None)
        : FailingPageHolder(fail), RecordingTarget(FailingPageHolder::page_, answer)
    {
    }
    using FailingPageHolder::page_;
};

} // namespace printtest
