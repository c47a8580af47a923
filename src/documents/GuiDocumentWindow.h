#pragma once
#include "basic/PartyChoice.h"
#include "documents/Posting.h"

#include <QWidget>
#include <functional>
#include <optional>

class DataSource;
class Dataset;
class QAction;
class QDateEdit;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class TDBGrid;

// The document entry window that the four kinds share: header edits, the line grid,
// totals, the button group with F5-F12, hold, post, recall, abandon and print. A kind
// is a subclass that names its DocKind and adds how its lines are entered.
class TFdocument : public QWidget {
    Q_OBJECT
public:
    ~TFdocument() override;

    const DocumentKind& kind() const { return kind_; }
    Mode mode() const { return mode_; }
    Dataset* lines() const { return lines_; }
    DataSource* linesSource() const { return linesSource_; }
    // The header as the edits hold it; an amount that is no amount counts 0 here (a save
    // or a print refuses it first).
    DocumentHeader header() const;
    QString remarkText() const;
    void setRemarkText(const QString& text);

    // Line writers for the line dialogs and pickers: each writes at once and shows the
    // written line, current, without reading the other lines again; the totals follow.
    // A refused line (-1, false) is not written and the caller keeps its fields.
    qint64 appendLine(const Documents::LineValues& values);
    bool changeCurrentLine(const Documents::LineValues& values);
    // Shows line `id`, just added to the document, as the last and current line.
    void showNewLine(qint64 id);
    qint64 currentLineId() const;  // -1 without a line
    // Reads all the document's lines again (a new number, a recall, a reprice).
    void reopenLines(qint64 currentId = -1);
    void retotal();

    // The held-document chooser's hand-over: abandons the document in the window and
    // puts the window into mode Edit on `held`. False (nothing changed) when its date
    // cannot be shown.
    bool takeHeld(const DocumentHeader& held);

    // Header.
    QLineEdit* dh;
    QDateEdit* DateTimePicker1;
    QLineEdit* jsr;
    QToolButton* SpeedButton1;
    QLineEdit* party;  // objectName "ghs" or "kh"
    QToolButton* SpeedButton2;
    QLineEdit* yhe;
    QLineEdit* due;   // "yfe", "yte", "yse"
    QLineEdit* paid;  // "sfe", "ste", "sse"
    QLineEdit* bz;
    QLabel* Label1;
    QLabel* shbj;
    // Button group.
    QPushButton* BB1;
    QPushButton* BB2;
    QPushButton* BB3;
    QPushButton* BB4;
    QPushButton* BB5;
    QPushButton* BB6;
    QPushButton* newButton;  // hidden "new"
    QPushButton* shenhe;     // hidden: posts
    // Lines.
    TDBGrid* DBGrid1;
    QMenu* PM1;
    QLineEdit* hjsl;
    QLineEdit* hjje;
    QPushButton* SB1;
    QPushButton* SB2;
    QPushButton* SB3;
    // Entry row, kinds with one (else null): serial, found item, price, hidden item edits.
    QLineEdit* txm = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QLineEdit* pp = nullptr;
    QLineEdit* ck = nullptr;
    QLineEdit* price = nullptr;  // "xsjg", "ctjg", "xtjg"
    QLineEdit* dw = nullptr;
    QLineEdit* jj = nullptr;
    QLineEdit* xjpf = nullptr;
    QLineEdit* xjls = nullptr;
    QLineEdit* slt = nullptr;
    QLineEdit* jet = nullptr;
    QLineEdit* yspz = nullptr;
    QLineEdit* bzsm = nullptr;

protected:
    TFdocument(DocKind kind, QWidget* parent);

    // F10: how the kind enters lines.
    virtual void addLine() = 0;
    // F12 with a current line: how the kind changes it.
    virtual void changeLine() = 0;
    // F7 after the print checks: fills the kind's layout and opens its preview.
    virtual void printDocument();
    // What a new document puts in bz (the sales kind: its first business type).
    virtual QString newRemark() const { return QString(); }

    // The entry row: clearing it, filling its item edits from a found row (amounts as
    // plain texts), and adding it as a line (price two decimals, "品牌型号不可为空！").
    void clearEntryRow();
    void setEntryItem(const QVariantMap& item);
    void clearEntryItem();
    void addEntryLine();
    Documents::LineValues entryValues() const;

    // Runs `action` whenever `control` receives the focus (the return kinds: the party first).
    void whenFocused(QWidget* control, std::function<void()> action);
    // With the party empty: "厂商不可为空！" or "客户不可为空！", the focus on the party, true.
    bool refuseWithoutParty();

    // A kind whose bz is another control (the sales business type) puts it in place.
    void replaceRemark(QWidget* control, std::function<QString()> get, std::function<void(const QString&)> set);
    // Shows a refused check and focuses its field; true when refused.
    bool refuse(const std::optional<Refusal>& r);
    // The entry row's line, above the totals (kinds with an entry row).
    QHBoxLayout* entryRowLayout() const { return entryLayout_; }

    // The choice dialogs of the kind for jsr and the party, in the kind's mode.
    ChoiceMode choiceMode() const;
    void chooseEmployee();
    void chooseParty();

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Building (GuiDocumentWindow.cpp).
    void buildHeader(QGridLayout* grid);
    void buildButtons(QLayout* into);
    void buildLines();
    void buildEntryRow();
    void wireKeys();
    void placeFrame();

    // Amounts and totals (GuiDocumentAmounts.cpp).
    void wireAmountRules();
    void updateDue();
    // The header for a save or a print: the checks before its amounts (checkFilled), then
    // each typed amount that is no amount refused by its caption; nothing when refused.
    std::optional<DocumentHeader> readHeader(int lineCount, bool print);
    // Adds (sign 1) or takes away (-1) line `row`'s quantity and amount to the totals.
    void countLine(int row, int sign);
    void showTotals();

    // Lines (GuiDocumentLines.cpp).
    void dhChange();
    void SB2Click();
    void SB3Click();

    // New, hold, post, print, recall and closing (GuiDocumentSaveFlow.cpp).
    void newClick();
    void BB1Click();
    void BB2Click();
    void BB3Click();
    void save(SaveKind how);
    void resetAfterSave(const QString& savedNumber);
    bool setNextNumber(const QString& previous);
    void abandonOnce();
    void closeWindow();
    // The mode, shown in the caption and by ztbj.
    void setMode(Mode mode);

    const DocumentKind& kind_;
    Mode mode_ = Mode::Add;
    QLabel* ztbj;
    Dataset* lines_;
    DataSource* linesSource_;
    QHBoxLayout* entryLayout_ = nullptr;
    QGridLayout* headerGrid_ = nullptr;
    QWidget* remarkControl_ = nullptr;
    std::function<QString()> getRemark_;
    std::function<void(const QString&)> setRemark_;
    QVariant entrySale_;  // the sale row whose item the entry row holds (sales return)
    bool shownOnce_ = false;
    bool abandoned_ = false;
    bool closing_ = false;
    Documents::Totals totals_;
};
