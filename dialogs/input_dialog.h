#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// The small text-input dialog, the one dialog that is modal in the toolkit's own way.
class Input_Dlg : public QDialog {
    Q_OBJECT
  public:
    explicit Input_Dlg(QWidget* parent = nullptr);

    QLabel* Input_Msg;
    QLineEdit* Input_Textbox;
    QPushButton* Input_OK;
    QPushButton* Input_Cancel;

    // What the dialog returns: the text on OK, "" on Cancel, Esc or the close box.
    QString Input_Result;

    // Shows the prompt with its carriage returns as line breaks; Prompt() gives it back as given.
    void Set_Prompt(const QString& prompt);
    const QString& Prompt() const { return prompt_; }

  protected:
    void reject() override;

  private:
    void Input_OK_Click();

    QString prompt_;
};

// Shows the dialog with the prompt, the title and the default text selected; returns the text
// entered, or "" when the dialog was cancelled.
QString Input_Box(const QString& prompt, const QString& title, const QString& default_text);
