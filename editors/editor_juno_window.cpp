#include "editors/editor_juno_window.h"

#include "core/app_state.h"
#include "core/notifier.h"
#include "core/tone_commands.h"
#include "core/tone_store.h"
#include "editors/juno_panel.h"
#include "editors/name_box.h"

#include <QLineEdit>

#include <QLabel>
#include <QMdiSubWindow>

Editor_Juno::Editor_Juno() {
    setWindowTitle(QStringLiteral("Editor"));
    setFixedSize(528, 456);
    Tone_Name = Make_Name_Box(this);
    PictureEnv = new QLabel(this);
    PictureEnv->hide();

    connect(&notifier(), &Notifier::tone_changed, this, [] {
        if (synth_is_juno())
            Juno_Update_Panel();
    });
    connect(&notifier(), &Notifier::tone_renamed, this,
            [this] { Tone_Name->setText(tones().Tone_Name_Text); });
    connect(&notifier(), &Notifier::display_expired, this, [this] {
        // The help window's demonstration uses the display while it is open.
        if (app().Open_Dialog == QLatin1String("Help"))
            return;
        Tone_Name->setText(tones().Tone_Name_Text);
        PictureEnv->hide();
    });
}

void Editor_Juno::Form_Load() {
    // Like the JX-8P editor: a panel without a border, so no close box can take it away for good.
    if (sub_window())
        sub_window()->setWindowFlags(Qt::FramelessWindowHint);
}
