#include "tests/support/file_dialog_driver.h"

#include "dialogs/file_dialog.h"

#include <QLineEdit>
#include <QTimer>
#include <memory>

void answer_file_dialog_each(const QStringList& paths) {
    auto* poll = new QTimer;
    poll->setInterval(1);
    auto left = std::make_shared<QStringList>(paths);
    QObject::connect(poll, &QTimer::timeout, [poll, left] {
        File_Dlg* dialog = loaded_form<File_Dlg>();
        if (!dialog || dialog->frame()->isHidden())
            return;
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
