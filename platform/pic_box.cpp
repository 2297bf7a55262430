/*
 * Makes a Qt widget behave like the old picture box. Its Left and Top are measured inside a parent
 * Pic_Box's border, and setBorder shifts direct child boxes so they stay inside its own. Qt's key,
 * focus and mouse events become the callback handlers, carrying virtual-key codes and positions
 * measured inside the box's own border. A double_clicked_ flag, set by a double click and cleared
 * by each press and release, keeps the release that ends a double click from raising Click.
 */
#include "platform/pic_box.h"

#include "platform/key_codes.h"
#include "platform/virtual_keys.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

Pic_Box::Pic_Box(QWidget* parent, const QString& name, const QString& tag, int index)
    : QWidget(parent), Tag(tag), Index(index) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    // The old picture box reported moves without a button too (Button 0).
    setMouseTracking(true);
}

int Pic_Box::container_border() const {
    const auto* box = qobject_cast<const Pic_Box*>(parentWidget());
    return box ? box->border_width() : 0;
}

// With a bordered parent, a child at x() 11 has Left 10; any other parent gives Left equal to x().
int Pic_Box::Left() const {
    return x() - container_border();
}

int Pic_Box::Top() const {
    return y() - container_border();
}

void Pic_Box::setLeft(int left) {
    move(left + container_border(), y());
}

void Pic_Box::setTop(int top) {
    move(x(), top + container_border());
}

void Pic_Box::setBorder(bool border) {
    if (border == border_)
        return;
    // Turning the border on moves a child at (5, 5) to (6, 6), so its Left stays 5; the early
    // return keeps a repeated call from shifting it twice.
    const int shift = border ? 1 : -1;
    for (auto* child : findChildren<Pic_Box*>(QString(), Qt::FindDirectChildrenOnly))
        child->move(child->x() + shift, child->y() + shift);
    border_ = border;
    update();
}

void Pic_Box::setTabStop(bool stop) {
    setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool Pic_Box::Click_Follows(int Button, float X, float Y) const {
    const int b = border_width();
    // The range runs from -b to width - b because X and Y are measured inside the border: a
    // 20-pixel bordered box accepts X from -1 to below 19.
    return Button == 1 && X >= -b && Y >= -b && X < width() - b && Y < height() - b;
}

void Pic_Box::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

bool Pic_Box::event(QEvent* e) {
    // Qt moves the focus on Tab and Shift+Tab before keyPressEvent would see them.
    if (Takes_Tab && KeyDown && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            // Not const: KeyDown takes the code by reference.
            int code = vk::Tab;
            // Shift+Tab arrives as Backtab, with or without the Shift modifier.
            const int backtab = k->key() == Qt::Key_Backtab ? 1 : 0;
            KeyDown(code, shift_state(k->modifiers()) | backtab);
            k->accept();
            return true;
        }
    }
    return QWidget::event(e);
}

void Pic_Box::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int b = border_width();
    // The picture starts inside the border; the outline ends at width - 1 and height - 1 because
    // drawRect's outline is one pixel wider than the size it is given.
    if (!picture_.isNull())
        p.drawPixmap(b, b, picture_);
    if (border_) {
        p.setPen(Qt::black);
        p.drawRect(0, 0, width() - 1, height() - 1);
    }
}

void Pic_Box::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    if (GotFocus)
        GotFocus();
}

void Pic_Box::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    if (LostFocus)
        LostFocus();
}

void Pic_Box::keyPressEvent(QKeyEvent* e) {
    int code = vk_from_qt(*e);
    if (KeyDown && code != 0) {
        KeyDown(code, shift_state(e->modifiers()));
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Pic_Box::mousePressEvent(QMouseEvent* e) {
    double_clicked_ = false;
    const int b = border_width();
    const QPointF pos = e->position();
    if (MouseDown)
        MouseDown(button_state(e->button()), shift_state(e->modifiers()),
                  static_cast<float>(pos.x() - b), static_cast<float>(pos.y() - b));
}

void Pic_Box::mouseMoveEvent(QMouseEvent* e) {
    const int b = border_width();
    const QPointF pos = e->position();
    if (MouseMove)
        MouseMove(button_state(e->buttons()), shift_state(e->modifiers()),
                  static_cast<float>(pos.x() - b), static_cast<float>(pos.y() - b));
}

void Pic_Box::mouseReleaseEvent(QMouseEvent* e) {
    const int b = border_width();
    const QPointF pos = e->position();
    const int button = button_state(e->button());
    const auto x = static_cast<float>(pos.x() - b), y = static_cast<float>(pos.y() - b);
    // A handler that runs events may see this control's window closed and deleted.
    const QPointer<Pic_Box> self(this);
    if (MouseUp)
        MouseUp(button, shift_state(e->modifiers()), x, y);
    if (!self)
        return;
    // The old toolkit raised Click on a release over the control, and none
    // for the release that ends a double click.
    const bool click = Click && !double_clicked_ && Click_Follows(button, x, y);
    double_clicked_ = false;
    if (click)
        Click();
}

void Pic_Box::mouseDoubleClickEvent(QMouseEvent* e) {
    // Qt would deliver a second press here; the old toolkit delivered only DblClick.
    double_clicked_ = true;
    // The flag is set for any button, but only the left one raises DblClick.
    if (DblClick && e->button() == Qt::LeftButton)
        DblClick();
}
