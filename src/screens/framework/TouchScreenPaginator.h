#pragma once

#include "display/scene/Container.h"

namespace screens {

/// A row of pills, one for each page, named "page0", "page1" and so on. Its origin is the middle of its top edge.
class TouchScreenPaginator : public display::Container {
public:
    explicit TouchScreenPaginator(int pages);

    /// From 0. Choosing the page that is already selected does nothing.
    void selectPage(int page);

    base::Signal<int> pageChanged;

private:
    int _current = 0;
    DisplayObject* _selector = nullptr;
};

} // namespace screens
