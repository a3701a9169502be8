/*
 * Builds the default Prompts: three callbacks for a question box, a text input and a file chooser.
 * Each one holds a QPointer to the owner, so a deleted owner becomes a null dialog parent rather
 * than a dangling one. When NonInteractive is set, no dialog opens: a question is printed to
 * stderr and answered with its default button, an input returns its preset value, and a file
 * choice returns an empty string.
 */
#include "route/Prompts.h"

#include "data/Messages.h"
#include "data/Translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>
#include <cstdio>

namespace velmar {

Prompts DefaultPrompts(QWidget* owner)
{
    QPointer<QWidget> parent(owner);
    Prompts p;
    p.Ask = [parent](QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
                     QMessageBox::StandardButton defaultButton) {
        if (NonInteractive()) {
            std::fprintf(stderr, "[question] %s\n", text.toLocal8Bit().constData());
            return defaultButton;
        }
        QMessageBox box(icon, QApplication::applicationDisplayName(), text, buttons, parent.data());
        box.setDefaultButton(defaultButton);
        const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
            {QMessageBox::Ok, "Common.OK"},   {QMessageBox::Cancel, "Common.Cancel"},
            {QMessageBox::Yes, "Common.Yes"}, {QMessageBox::No, "Common.No"}};
        // Only the buttons present in the box are relabelled, through qtTrId.
        for (const auto& [button, id] : captions)
            if (QAbstractButton* b = box.button(button)) b->setText(qtTrId(id));
        // With standard buttons, exec returns the StandardButton that was pressed.
        return static_cast<QMessageBox::StandardButton>(box.exec());
    };
    p.Input = [parent](const QString& caption, const QString& label, const QString& value,
                       int maxLength) -> std::optional<QString> {
        // The preset value is cut to maxLength here and in the dialog, and the line edit's limit
        // keeps typing within it too.
        if (NonInteractive()) return value.left(maxLength);
        QInputDialog dialog(parent.data());
        dialog.setWindowTitle(caption);
        dialog.setLabelText(label);
        dialog.setTextValue(value.left(maxLength));
        dialog.setOkButtonText(qtTrId("Common.OK"));
        dialog.setCancelButtonText(qtTrId("Common.Cancel"));
        if (QLineEdit* edit = dialog.findChild<QLineEdit*>()) edit->setMaxLength(maxLength);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.textValue().left(maxLength);
    };
    p.ChooseFile = [parent](const QString& caption, const QString& filter, bool save, const QString& suggested) {
        // An empty name is what callers such as saveClicked treat as cancel.
        if (NonInteractive()) return QString();
        return save ? QFileDialog::getSaveFileName(parent.data(), caption, suggested, filter)
                    : QFileDialog::getOpenFileName(parent.data(), caption, suggested, filter);
    };
    return p;
}

} // namespace velmar
