#pragma once
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>

// Clicks where the style draws the title bar's close box, as a user would; false when the title
// bar has none.
inline bool click_close_box(QMdiSubWindow* sub) {
    QStyleOptionTitleBar opt;
    opt.initFrom(sub);
    opt.titleBarFlags = sub->windowFlags();
    opt.titleBarState = int(sub->windowState());
    opt.subControls = QStyle::SC_All;
    opt.rect =
        QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, sub));
    const QRect box = sub->style()->subControlRect(QStyle::CC_TitleBar, &opt,
                                                   QStyle::SC_TitleBarCloseButton, sub);
    if (!box.isValid())
        return false;
    // The sub-window presses the control the pointer last moved over.
    const QPointF at = box.center();
    QMouseEvent move(QEvent::MouseMove, at, sub->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(sub, &move);
    QTest::mouseClick(sub, Qt::LeftButton, {}, box.center());
    return true;
}
