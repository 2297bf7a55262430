#include "tests/support/file_dialog_driver.h"

#include "core/file_dialog_state.h"
#include "dialogs/file_dialog.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <memory>

void answer_file_dialog_each(const QStringList& paths) {
    auto* poll = new QTimer;
    poll->setInterval(1);
    auto left = std::make_shared<QStringList>(paths);
    // A dialog already open when the driver starts is answered only once it has been opened
    // again or switched to another mode: events may run before the handler under test opens
    // the dialog it waits for.
    auto waiting_for = std::make_shared<QPointer<File_Dlg>>(loaded_form<File_Dlg>());
    const QString mode_at_start = fd_state().FD_Mode;
    QObject::connect(poll, &QTimer::timeout, [poll, left, waiting_for, mode_at_start] {
        File_Dlg* dialog = loaded_form<File_Dlg>();
        if (!dialog || dialog->frame()->isHidden())
            return;
        if (*waiting_for == dialog && fd_state().FD_Mode == mode_at_start)
            return;
        *waiting_for = nullptr;
        const QString path = left->takeFirst();
        if (left->isEmpty()) {
            poll->stop();
            poll->deleteLater();
        }
        if (path.isEmpty()) {
            dialog->FD_Button_Cancel_Click();
        } else {
            dialog->FD_FileName->setText(path);
            dialog->FD_Button_Ok_Click();
        }
    });
    poll->start();
}
