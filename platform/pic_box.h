// The old toolkit's picture box, as the panels use it: a small control that
// shows one picture, carries a Tag and an index in a control array, is placed
// in pixels and reports the five panel events (got focus, key down, lost
// focus, mouse down, mouse move) with X/Y relative to itself and Windows
// virtual-key codes.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class Pic_Box : public QWidget {
    Q_OBJECT
  public:
    // A control named `name`, placed in `parent` (its container).
    Pic_Box(QWidget* parent, const QString& name, const QString& tag = {}, int index = -1);

    QString Name() const { return objectName(); }
    QString Tag;
    // Place in a control array, -1 when the control is not in one.
    int Index = -1;
    int HelpContextID = 0;
    // Given by the window that builds the control, for the code the panels share: the pointer
    // that shows a knob's value and its focus mark (on the knob's body and on the pointer itself),
    // and the pictures that move with a button's face as it is pressed and released.
    QPointer<Pic_Box> Knob_Pointer;
    std::vector<QPointer<Pic_Box>> Labels;

    // Pixel geometry inside the container's client area (inside its border).
    int Left() const;
    int Top() const;
    int Width() const { return width(); }
    int Height() const { return height(); }
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int w) { resize(w, height()); }
    void setHeight(int h) { resize(width(), h); }
    bool Visible() const { return !isHidden(); }
    bool Enabled() const { return isEnabled(); }

    // A one-pixel border: Width and Height include it, the picture and any
    // child controls sit inside it.
    bool Border() const { return border_; }
    void setBorder(bool border);
    int border_width() const { return border_ ? 1 : 0; }

    // Panel controls take the focus with Tab; knob pointers only by a click.
    void setTabStop(bool stop);
    // Tab and Shift+Tab reach KeyDown (code 9, Shift 1 with Shift+Tab) instead of moving the
    // focus along the tab order: for controls that move the focus themselves.
    bool Takes_Tab = false;

    // Whether a mouse release with these values clicks the control: the left button let go
    // over it. A Start button's face must come back up after any other release.
    bool Click_Follows(int Button, float X, float Y) const;

    const QPixmap& Picture() const { return picture_; }
    void setPicture(const QPixmap& picture);

    // Event handlers; Button: 1 left, 2 right, 4 middle (held buttons while
    // moving), Shift: 1 shift, 2 control, 4 alt. A key handler may set
    // KeyCode to 0 to swallow the key.
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void(int& KeyCode, int Shift)> KeyDown;
    std::function<void(int Button, int Shift, float X, float Y)> MouseDown;
    std::function<void(int Button, int Shift, float X, float Y)> MouseMove;
    std::function<void(int Button, int Shift, float X, float Y)> MouseUp;
    std::function<void()> Click;
    std::function<void()> DblClick;

  protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

  private:
    int container_border() const;

    QPixmap picture_;
    bool border_ = false;
    bool double_clicked_ = false;
};

// A control array: members by index, which may leave gaps.
class Pic_Array {
  public:
    void add(Pic_Box* box) { members_[box->Index] = box; }
    Pic_Box& operator()(int index) const { return *members_.at(index); }
    bool contains(int index) const { return members_.count(index) != 0; }
    // Members counted as the old toolkit's Count: how many exist.
    int Count() const { return static_cast<int>(members_.size()); }
    const std::map<int, Pic_Box*>& members() const { return members_; }

  private:
    std::map<int, Pic_Box*> members_;
};
