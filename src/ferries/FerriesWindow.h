#pragma once
// The ferries window of the ferry edition: the ferries with their weekly
// timetables and the next departure, weather warnings, the trend and the
// nautical warning texts of the voyage, editors for ferries and routes over
// the table store, and the voyage forecast page for preview and print.
#include "ferries/TableStore.h"
#include "ferries/VoyagePage.h"
#include "route/Prompts.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QStackedWidget;
class QToolBox;
class QToolButton;

namespace velmar {

class RouteEditor;

class FerriesWindow : public QDialog {
    Q_OBJECT
public:
    FerriesWindow(ProgramState& state, RouteEditor& editor, TableStore& store, QWidget* parent = nullptr);
    ~FerriesWindow() override;

    Prompts prompts;
    std::function<double()> Now;              // local time now (tests fix it)
    OffsetFunction OffsetAt;                  // local minus UTC (tests fix it)
    std::function<void(bool)> ChartButtons;   // the chart's return and print buttons

    // ---- operations ----
    void activated();
    void ferryChosen(const QString& name);
    void hintChosen(int item);                // 0 warnings, 1 trend, 2 navtext
    void editorChosen(int item);              // 0 routes, 1 ferries
    void directionClicked();
    void arrivalClicked();
    void timetableFieldClicked(int dayDigit, int slot);
    void timetableClicked();                  // "Fahrplan": edit the timetable
    void storeTimetableClicked();             // "sichern"
    void navigate(const QString& button);     // "Erster" ... "Löschen"
    void writeProtectionToggled(bool on);
    void previewClicked();
    void printClicked();

    // ---- state and controls, for the tests ----
    QString CurrentShip() const { return currentShip_; }
    QString FirstPort() const { return firstPort_; }
    QString SecondPort() const { return secondPort_; }
    bool Forward() const { return forward_; }
    int Panel() const;
    QString DepartureText() const;
    void SetDepartureText(const QString& text);
    void SetArrivalText(const QString& text);
    QListWidget* ferryList() const { return ferryList_; }
    QPlainTextEdit* hintsMemo() const { return hintsMemo_; }
    QLineEdit* Field(const QString& name) const;   // editor fields by their field name
    QLineEdit* TimetableField(int dayDigit, int slot) const;
    QToolButton* Button(const QString& name) const;
    QLabel* recordLabel() const { return recordLabel_; }
    QCheckBox* writeProtection() const { return writeBox_; }
    QComboBox* routeChoice() const { return routeChoice_; }
    const QStringList& Warnings() const { return warnings_; }
    const QStringList& Trend() const { return trend_; }
    const RouteData& Route() const;
    // The page as the preview and the printer draw it (after PrepareVoyage).
    const VoyagePage& Page() const { return page_; }
    // Works the voyage out for the page; false (told) when it cannot be drawn.
    bool PrepareVoyage(bool printing);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildUi();
    void Retranslate();
    void FillFerryList();
    void FillRouteList();
    void SelectCurrentFerryAndRoute();
    bool LoadRoute();
    void ComputeVoyage();
    void ProposeDepartureNow();
    void ShowTimetable();
    void ShowPanel(int number);
    void ComputeWarnings();
    void ShowRecord();
    void SetNavigationState(int state);
    bool StoreRecord();
    bool DeleteRecord();
    void ApplyWriteProtection();
    QString MapFile(bool forward) const;
    QImage RouteMap(bool forward);
    Table& Current();
    QString Str(const char* key) const;

    ProgramState& s_;
    RouteEditor& editor_;
    TableStore& store_;
    std::unique_ptr<Table> ships_, routes_;
    bool routesCurrent_ = false;   // the navigation bar works on "Wegpkte"
    double referenceTime_ = 0;
    int currentWeekday_ = 1;
    QString currentShip_, firstPort_, secondPort_, routeFrom_;
    bool forward_ = true, arrivalMode_ = false, timetableEditing_ = false;
    QStringList warnings_, trend_, navtex_;
    QString navmin_;
    bool warningsDone_ = false;
    int departureSlot_ = 0, arrivalSlot_ = 0;
    VoyagePage page_;
    bool mapsStale_ = true;

    QToolBox* folders_ = nullptr;
    QListWidget* ferryList_ = nullptr;
    QListWidget* hintList_ = nullptr;
    QListWidget* editList_ = nullptr;
    QLabel* infoPanel_ = nullptr;
    QLabel* description_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QLabel* aLabel_ = nullptr;
    QLabel* bLabel_ = nullptr;
    QLineEdit* departureEdit_ = nullptr;
    QLineEdit* arrivalEdit_ = nullptr;
    QLabel* arrivalLabel_ = nullptr;
    std::array<QLabel*, 8> dayLabels_{};
    std::array<std::array<QLineEdit*, 13>, 8> fields_{};
    QLabel* shipLabel_ = nullptr;
    QPlainTextEdit* hintsMemo_ = nullptr;
    QComboBox* routeChoice_ = nullptr;
    QLabel* recordLabel_ = nullptr;
    QCheckBox* writeBox_ = nullptr;
    std::map<QString, QLineEdit*> editorFields_;
};

// The route-weather button and "Enroute": in the ferry edition the ferries
// window, in the others the route weather sheet in the page preview.
void OpenRouteSheet(ProgramState& state, RouteEditor& editor, TableStore* store, QWidget* owner);

} // namespace velmar
