#pragma once
#include "editors/juno_envelope.h"

#include <QWidget>

#include <array>

// The Alpha Juno editor's envelope graph: two dark green axes and the five green lines of the
// envelope on black, without a border.
class Juno_Env_Graph : public QWidget {
    Q_OBJECT
  public:
    explicit Juno_Env_Graph(QWidget* parent);

    void set_lines(const std::array<juno::Env_Line, 5>& lines);
    const std::array<juno::Env_Line, 5>& lines() const { return lines_; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    std::array<juno::Env_Line, 5> lines_{};
};
