// Redraws that record which kind was asked for and the view each one would have drawn.
#pragma once

#include <vector>

#include "viewer/view_redraws.h"
#include "viewer/view_state.h"

namespace testing_support {

class RecordingViewRedraws final : public viewer::ViewRedraws {
public:
    enum class Kind { Full, Quick };
    struct Redraw {
        Kind kind;
        viewer::ViewState view;  // the state as the redraw found it
    };

    explicit RecordingViewRedraws(const viewer::ViewState& state) : state_(state) {}

    void FullRedraw() override { redraws.push_back({Kind::Full, state_}); }
    void QuickRedraw() override { redraws.push_back({Kind::Quick, state_}); }

    int Count(Kind kind) const {
        int n = 0;
        for (const Redraw& r : redraws) n += r.kind == kind;
        return n;
    }

    std::vector<Redraw> redraws;

private:
    const viewer::ViewState& state_;
};

}  // namespace testing_support
