#pragma once
// The small stay-on-top window that shows how far a print job has come and
// lets the user cancel it. Its caption is the progress text.
#include <QDialog>

class QPushButton;

namespace velmar {

class PrintAbortDialog : public QDialog {
    Q_OBJECT

public:
    // `owner` is the window the job prints for; the dialog stays above it but
    // is not its child, so disabling the owner leaves Cancel usable.
    explicit PrintAbortDialog(QWidget* owner = nullptr);

    // Sets the caption ("Printing - 40%").
    void SetProgressText(const QString& text);
    // Lets the dialog process what is pending (a click on Cancel); returns
    // whether the job has been cancelled.
    bool Poll();
    bool Cancelled() const { return cancelled_; }

    // Escape and the window manager's close count as Cancel.
    void reject() override;

    QPushButton* cancelButton = nullptr; // owned by the dialog

private:
    void cancelClicked();

    bool cancelled_ = false;
};

} // namespace velmar
