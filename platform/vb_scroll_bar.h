#pragma once
#include <QScrollBar>

#include <functional>

// The old toolkit's scroll bar: Min is the value at the top (or left) end and Max the value at
// the bottom (or right) end, either of them the larger, so a vertical bar can hold its largest
// value at the top; the arrows, the keys and the page clicks move the thumb as Qt's do. Change
// runs on every change of the value, by the user or by the program.
class VbScrollBar : public QScrollBar {
    Q_OBJECT
  public:
    VbScrollBar(Qt::Orientation orientation, QWidget* parent, const QString& name);

    void setVbRange(int min, int max);
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const;
    // Kept between Min and Max; Change runs when the value changes.
    void setVbValue(int value);

    std::function<void()> Change;

  private:
    int direction() const { return max_ >= min_ ? 1 : -1; }

    int min_ = 0;
    int max_ = 0;
};
