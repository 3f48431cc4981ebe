// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A print target on a test's recording page, with the printer dialog answered without
// asking: the copies given, or none for Cancel. It counts the dialogs it answered.

#include <optional>
#include "platform/printtarget.h"
#include "platform/surface/recordingpage.h"

namespace testsupport {

class RecordingTarget : public platform::PrintTarget {
public:
    explicit RecordingTarget(platform::RecordingPage& page, std::optional<int> copies = 1)
        : page_(page), copies_(copies)
    {
    }
    std::optional<int> askCopies(QWidget*) override
    {
        ++asked;
        return copies_;
    }
    platform::DrawingSurface& page() override { return page_; }
    bool documentBegun() const override { return page_.documentOpen(); }
    bool newPage() override { return page_.newPage(); }

    int asked = 0;

private:
    platform::RecordingPage& page_;
    std::optional<int> copies_;
};

} // namespace testsupport
