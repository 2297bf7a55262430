#include "platform/forms.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {
QPointer<QMdiArea> host;
// The child whose activation ran last. Only another child's activation deactivates it: the
// program losing the focus to another application does not.
QPointer<Form> active_form;

void form_activated(Form* form) {
    if (!form || form == active_form || !form->is_loaded())
        return;
    Form* previous = active_form.data();
    active_form = form;
    if (previous && previous->is_loaded())
        previous->Form_Deactivate();
    form->Form_Activate();
}

class Esc_Closes : public QObject {
  public:
    explicit Esc_Closes(Form* form) : QObject(form), form_(form) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            form_->unload();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    Form* form_;
};
} // namespace

void Form::close_on_esc() {
    auto* filter = new Esc_Closes(this);
    installEventFilter(filter);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(filter);
}

void set_mdi_host(QMdiArea* area) {
    host = area;
    if (area)
        QObject::connect(area, &QMdiArea::subWindowActivated, area, [](QMdiSubWindow* sub) {
            form_activated(sub ? qobject_cast<Form*>(sub->widget()) : nullptr);
        });
}

void Form::activate_now() {
    if (active_form == this)
        return;
    if (host && sub_)
        host->setActiveSubWindow(sub_);
    form_activated(this);
}
QMdiArea* mdi_host() {
    return host.data();
}

Form::Form(QWidget* parent) : QWidget(parent) {}

void Form::attach() {
    if (is_mdi_child() && host) {
        sub_ = host->addSubWindow(this);
        sub_->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        setAttribute(Qt::WA_DeleteOnClose);
    }
}

QWidget* Form::frame() {
    return sub_ ? static_cast<QWidget*>(sub_) : this;
}

void Form::use_dialog_border() {
    if (!sub_)
        return;
    // The title bar draws its close box only for a window with a system menu.
    sub_->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    sub_->adjustSize();
}

void Form::show_in_front() {
    frame()->show();
    frame()->raise();
    if (sub_ && sub_->mdiArea())
        sub_->mdiArea()->setActiveSubWindow(sub_);
}

bool Form::unload() {
    if (!loaded_ || unloading_)
        return !loaded_;
    // The steps may run events, in which the main window can close and take this one with it.
    const QPointer<Form> self(this);
    unloading_ = true;
    int cancel = 0;
    Form_QueryUnload(cancel);
    if (self && !cancel)
        Form_Unload(cancel);
    if (!self)
        return true;
    unloading_ = false;
    if (cancel)
        return false;
    loaded_ = false;
    if (forget_)
        forget_();
    frame()->hide();
    frame()->deleteLater();
    return true;
}

void Form::closeEvent(QCloseEvent* event) {
    // A close while the steps run (they may run events) is left to the unload under way, which
    // hides and deletes the window itself: accepting it would delete the window under its steps.
    if (unloading_) {
        event->ignore();
        return;
    }
    // A close box or close() asks the form's own steps first.
    if (loaded_ && !unload()) {
        event->ignore();
        return;
    }
    event->accept();
}
