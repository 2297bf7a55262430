#include "tests/support/file_dialog_driver.h"

#include "dialogs/file_dialog.h"

#include <QLineEdit>
#include <QTimer>

void answer_file_dialog(const QString& path) {
    auto* poll = new QTimer;
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, [poll, path] {
        File_Dlg* dialog = loaded_form<File_Dlg>();
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        if (path.isEmpty()) {
            dialog->FD_Button_Cancel_Click();
        } else {
            dialog->FD_FileName->setText(path);
            dialog->FD_Button_Ok_Click();
        }
    });
    poll->start();
}
