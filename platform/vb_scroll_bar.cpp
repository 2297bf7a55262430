#include "platform/vb_scroll_bar.h"

#include <algorithm>
#include <cstdlib>

VbScrollBar::VbScrollBar(Qt::Orientation orientation, QWidget* parent, const QString& name)
    : QScrollBar(orientation, parent) {
    setObjectName(name);
    // Qt's own bar keeps its smallest value at the top end: it counts the steps from Min.
    connect(this, &QAbstractSlider::valueChanged, this, [this] {
        if (Change)
            Change();
    });
}

void VbScrollBar::setVbRange(int min, int max) {
    min_ = min;
    max_ = max;
    setRange(0, std::abs(max - min));
}

int VbScrollBar::Value() const {
    return min_ + direction() * value();
}

void VbScrollBar::setVbValue(int value) {
    const int low = std::min(min_, max_), high = std::max(min_, max_);
    setValue((std::clamp(value, low, high) - min_) * direction());
}
