#pragma once
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

// Clicks a scroll bar's arrow at its top (or left) end, or at its bottom (or right) end, where the
// style draws it, as a user would.
inline void click_scroll_arrow(QScrollBar& bar, bool top) {
    QStyleOptionSlider opt;
    opt.initFrom(&bar);
    opt.orientation = bar.orientation();
    opt.minimum = bar.minimum();
    opt.maximum = bar.maximum();
    opt.sliderPosition = bar.sliderPosition();
    opt.sliderValue = bar.value();
    opt.singleStep = bar.singleStep();
    opt.pageStep = bar.pageStep();
    opt.subControls = QStyle::SC_All;
    const QRect r = bar.style()->subControlRect(
        QStyle::CC_ScrollBar, &opt, top ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine,
        &bar);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, r.center());
}
