#include "platform/forms.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {
QPointer<QMdiArea> host;
}

void set_mdi_host(QMdiArea* area) {
    host = area;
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

bool Form::unload() {
    if (!loaded_ || unloading_)
        return !loaded_;
    unloading_ = true;
    int cancel = 0;
    Form_QueryUnload(cancel);
    if (!cancel)
        Form_Unload(cancel);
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
    // A close box or close() asks the form's own steps first.
    if (loaded_ && !unloading_ && !unload()) {
        event->ignore();
        return;
    }
    event->accept();
}
