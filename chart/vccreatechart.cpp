/*
 * A layout dialog for chart definitions: the user sets paper size, QR code and patch areas for
 * each page, edits patch IDs and colour values, and saves the pages as a new or updated chart. All
 * data lives in m_core, which keeps an Original and a Scramble page list. The tree, the patch
 * table and the two canvases only show and edit the current page of the current tab. Edits come
 * from tree editors opened on selection, cell editors in the table, canvas drags and toolbar
 * buttons; each writes into m_core, then Write*Items, FillPatchTable, Refresh and
 * UpdateSaveButtons push the result back out. Patch edits go through m_undoStack, whose commands
 * write via SetPatch, while layout changes clear the stack; exec prepares the first page and done
 * decides whether and how to save.
 */
#include "chart/vccreatechart.h"

#include "app/constants.h"
#include "app/model.h"
#include "app/recordhelpers.h"
#include "app/texthelpers.h"
#include "app/unithelpers.h"
#include "app/widgets/conditiontree.h"
#include "app/widgets/uipresenter.h"
#include "app/widgets/widgethelpers.h"
#include "chart/vcchartgraphicsview.h"
#include "chart/vceditchartgraphicsview.h"

#include "ui_createchartdialog.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Upper bound on Original pages; once the list reaches it, UpdateLayoutButtons disables the
// add-page button.
constexpr int kMaxPageCount = 100;
// Patch size and gap limits in the fixed length unit of the page data, which MmFixedToUnit
// converts for display. The gap minimum equals the size minimum, so pulling a patch size down to a
// gap never takes it below kPatchSizeMin.
constexpr int kPatchSizeMin = 600;
constexpr int kPatchSizeMax = 3000;
constexpr int kPatchGapMax = 3200;
// The value an editor opened with: a handler commits only what the user changed, so visiting an item never
// rewrites a loaded value that lies outside the editor's range.
const char kOpenValue[] = "openValue";

// Tree groups below an area item and their children.
enum AreaGroup { GroupLeftTop = 0, GroupCount = 1, GroupSize = 2, GroupGap = 3 };
// Child indexes of the "Paper Layout" item, in the order BuildLayoutTree creates them.
enum PaperChild { PaperBarcode = 0, PaperPageSize = 1, PaperPageCount = 2 };

// Returns the editor tag kept in an item's UserRole, or -1 for a null item or non-int data. Group
// headers store -1 themselves, so they open no editor either.
int tagOf(const QTreeWidgetItem *item)
{
    const QVariant value = item ? item->data(0, Qt::UserRole) : QVariant();
    return value.userType() == QMetaType::Int ? value.toInt() : -1;
}

// The new item is owned by parent and carries tag as its UserRole data, which tagOf reads back.
QTreeWidgetItem *taggedItem(QTreeWidgetItem *parent, const QString &text, int tag)
{
    auto *item = new QTreeWidgetItem(parent, QStringList(text));
    item->setData(0, Qt::UserRole, tag);
    return item;
}

// Both columns as wide as their texts, and the tree at least as wide as both: a paper name in a long language
// would otherwise run out of the dock.
void FitLayoutTree(QTreeWidget *tree)
{
    tree->resizeColumnToContents(0);
    tree->resizeColumnToContents(1);
    tree->setMinimumWidth(TreeWidthForColumns(tree, {}));
}

} // namespace

// m_core receives a lookup from a width and height to the model's paper size index. FillTables
// only needs m_model, so it runs before setupUi. The per-tab widget lists are filled after setupUi
// because they point into ui.
CVCCreateChart::CVCCreateChart(CModel *model, int mode, QWidget *parent)
    : CVCDialog(parent, Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint),
      ui(new Ui::CreateChartDialog), m_model(model), m_mode(mode),
      m_core([model](int width, int height) { return model->FindPaperSizeIndex(width, height); })
{
    // The unit and colour format are copied once. A later change to the user environment does not
    // reach a dialog that is already open.
    const Setting::UserEnvironment *environment = m_model->GetUserEnvironment();
    m_unit = environment->LengthUnit;
    m_core.ColorFormat = environment->ColorFormat;
    // The header starts from InitChartDefinitionData's defaults with two fields overridden; the
    // destructor releases it with ClearChartDefinitionData.
    InitChartDefinitionData(&m_core.Header);
    m_core.Header.Diameter = 1;
    m_core.Header.Recog = 4;
    FillTables();

    ui->setupUi(this);
    // The page canvas takes most of the height; the patch table scrolls.
    ui->splitterLayoutPatchColor->setStretchFactor(0, 3);
    ui->splitterLayoutPatchColor->setStretchFactor(1, 1);
    ui->splitterLayoutPatchColor->setSizes({600, 200});
    // Every per-tab list is indexed by m_core.CurrentTab, which follows the canvas tab index. The
    // Original widget must therefore come first in each pair.
    m_views = {ui->graphicsViewOriginal, ui->graphicsViewScramble};
    m_pageButtons = {ui->pushOriginalPage, ui->pushScramblePage};
    m_colorButtons = {ui->pushOriginalColor, ui->pushScrambleColor};
    m_zoomButtons = {ui->pushOriginalZoomSetting, ui->pushScrambleZoomSetting};
    m_zoomSliders = {ui->hSliderOriginalZoom, ui->hSliderScrambleZoom};
    // ConnectWidgets needs the per-tab lists. BuildLayoutTree must run before any page is shown,
    // since WritePaperItems and WriteAreaItems index straight into the tree.
    ConnectWidgets();
    BuildLayoutTree();
    BuildButtonBox();
    // UpdateSaveButtons shows this label again only while the current tab has duplicated patches.
    ui->labelMessage->hide();
}

CVCCreateChart::~CVCCreateChart()
{
    // The widgets go after the members; nothing they signal on the way may reach this dialog.
    for (QObject *child : findChildren<QObject *>())
        QObject::disconnect(child, nullptr, this, nullptr);
    // Both callbacks capture this; once cleared, the core holds nothing that points into the
    // dialog being destroyed.
    m_core.PatchStored = nullptr;
    m_core.UndoInvalidated = nullptr;
    ClearChartDefinitionData(&m_core.Header);
}

// Copies the model's limits into m_core.Tables. The four function members ask the model on each
// call through the captured pointer, so the model must stay alive as long as m_core uses them.
void CVCCreateChart::FillTables()
{
    CModel *model = m_model;
    CreateChartTables &tables = m_core.Tables;
    tables.PageSizeWidth = [model](int row) { return model->GetPageSizeWidth(row); };
    tables.PageSizeHeight = [model](int row) { return model->GetPageSizeHeight(row); };
    tables.ColorDefaultValue = [model](int format) { return model->GetColorDefaultValue(format); };
    tables.BarcodeSizePixels = [model](const SheetInfoRecord &record) { return model->GetBarcodeSize(record); };
    tables.AreaLeftMin = model->GetAreaLeftMin();
    tables.AreaLeftMax = model->GetAreaLeftMax();
    tables.AreaTopMin = model->GetAreaTopMin();
    tables.AreaTopMax = model->GetAreaTopMax();
    tables.MaxRowCount = model->GetMaxRowCount();
    tables.MaxColumnCount = model->GetMaxColumnCount();
    // Converted once into the fixed length unit; ConnectWidgets then hands the same value to both
    // canvases.
    tables.BarcodeInset = PixelsToUnitFixed(0, model->GetBarcodeInsetPixels(), 300);
    tables.NewChartName = model->GetNewDesignationChartName();
}

void CVCCreateChart::ConnectWidgets()
{
    const Setting::UserEnvironment *environment = m_model->GetUserEnvironment();
    // Both canvases get the inks and inset, and both report painting, patch selection and cleared
    // selection. Only the Original canvas, an edit view, reports area and QR code drags, so only
    // its drags reach m_core.
    for (CVCChartGraphicsView *view : qAsConst(m_views)) {
        view->SetInkColorList(environment->Inks);
        view->SetBarcodeInset(m_core.Tables.BarcodeInset);
        connect(view, &CVCGraphicsView::PaintFinished, this, &CVCCreateChart::PaintFinished);
        connect(view, &CVCGraphicsView::SelectPatch, this, &CVCCreateChart::SelectPatch);
        connect(view, &CVCGraphicsView::ClearPatch, this, &CVCCreateChart::ClearPatch);
    }
    CVCEditChartGraphicsView *edit = ui->graphicsViewOriginal;
    connect(edit, &CVCEditChartGraphicsView::AreaMoved, this, &CVCCreateChart::AreaMoved);
    connect(edit, &CVCEditChartGraphicsView::AreaResized, this, &CVCCreateChart::AreaResized);
    connect(edit, &CVCEditChartGraphicsView::BarcodeMoved, this, &CVCCreateChart::BarcodeMoved);

    connect(ui->pushOriginalID, &QToolButton::clicked, this, &CVCCreateChart::pushIDClicked);
    connect(ui->pushOriginalLengthID, &QToolButton::clicked, this, &CVCCreateChart::pushLengthIDClicked);
    connect(ui->pushOriginalRotate, &QToolButton::clicked, this, &CVCCreateChart::pushRotateClicked);
    connect(ui->pushOriginalCopy, &QToolButton::clicked, this, &CVCCreateChart::pushCopyClicked);
    connect(ui->pushOriginalPaste, &QToolButton::clicked, this, &CVCCreateChart::pushPasteClicked);
    // The flag is true only when the copied patch has an ID of 1 or more, so Paste stays disabled
    // otherwise.
    connect(this, &CVCCreateChart::pushCopied, ui->pushOriginalPaste, &QToolButton::setEnabled);
    connect(ui->pushOriginalFlipHorizontal, &QToolButton::clicked, this, &CVCCreateChart::pushFlipHorizontalClicked);
    connect(ui->pushOriginalFlipVertical, &QToolButton::clicked, this, &CVCCreateChart::pushFlipVerticalClicked);
    connect(ui->pushOriginalExchangeRowColumn, &QToolButton::clicked, this,
            &CVCCreateChart::pushExchangeRowColumnClicked);
    // The undo and redo buttons drive the stack directly and follow its canUndo and canRedo state.
    connect(ui->pushOriginalUndo, &QToolButton::clicked, &m_undoStack, &QUndoStack::undo);
    connect(ui->pushOriginalRedo, &QToolButton::clicked, &m_undoStack, &QUndoStack::redo);
    connect(&m_undoStack, &QUndoStack::canUndoChanged, ui->pushOriginalUndo, &QToolButton::setEnabled);
    connect(&m_undoStack, &QUndoStack::canRedoChanged, ui->pushOriginalRedo, &QToolButton::setEnabled);

    // Each tab gets its own zoom menu, built over both sliders. A page button opens its menu on
    // press, and pageCountChanged replaces that menu whenever the page count changes.
    for (int tab = 0; tab < 2; ++tab) {
        m_pageButtons.at(tab)->setPopupMode(QToolButton::InstantPopup);
        QToolButton *zoomButton = m_zoomButtons.at(tab);
        QMenu *zoomMenu = CreateZoomMenu(0, this, m_zoomSliders);
        m_zoomMenus << zoomMenu;
        zoomButton->setMenu(zoomMenu);
        zoomButton->setPopupMode(QToolButton::InstantPopup);
        SetZoomButtonText(m_zoomSliders.at(tab)->value(), zoomButton);
        // Emitting menuZoomTrigger re-emits triggered on both zoom menus. menuZoomTriggered then
        // acts only on actions of the current tab's menu; PaintFinished uses this to fire the fit
        // choice.
        connect(this, &CVCCreateChart::menuZoomTrigger, zoomMenu, &QMenu::triggered);
        connect(zoomMenu, &QMenu::triggered, this, &CVCCreateChart::menuZoomTriggered);
        connect(m_colorButtons.at(tab), &QToolButton::clicked, this, &CVCCreateChart::pushColorClicked);
        connect(m_zoomSliders.at(tab), &QSlider::valueChanged, this, &CVCCreateChart::sliderZoomValueChanged);
    }
    connect(ui->pushOriginalZoomOut, &QToolButton::clicked, this, &CVCCreateChart::pushZoomOutClicked);
    connect(ui->pushScrambleZoomOut, &QToolButton::clicked, this, &CVCCreateChart::pushZoomOutClicked);
    connect(ui->pushOriginalZoomIn, &QToolButton::clicked, this, &CVCCreateChart::pushZoomInClicked);
    connect(ui->pushScrambleZoomIn, &QToolButton::clicked, this, &CVCCreateChart::pushZoomInClicked);

    // Qt calls slots in connection order, so m_core adds or deletes the page before
    // pageCountChanged rebuilds the page menu and the views. The same holds for the area buttons
    // below.
    connect(ui->pushAddLayoutPage, &QToolButton::clicked, this, &CVCCreateChart::AddChartData);
    connect(ui->pushAddLayoutPage, &QToolButton::clicked, this, &CVCCreateChart::pageCountChanged);
    connect(ui->pushDeleteLayoutPage, &QToolButton::clicked, this, &CVCCreateChart::DeleteChartData);
    connect(ui->pushDeleteLayoutPage, &QToolButton::clicked, this, &CVCCreateChart::pageCountChanged);
    connect(ui->pushAddLayoutPatchArea, &QToolButton::clicked, this, &CVCCreateChart::AddChartDataPatchArea);
    connect(ui->pushAddLayoutPatchArea, &QToolButton::clicked, this, &CVCCreateChart::patchAreaCountChanged);
    connect(ui->pushDeleteLayoutPatchArea, &QToolButton::clicked, this, &CVCCreateChart::DeleteChartDataPatchArea);
    connect(ui->pushDeleteLayoutPatchArea, &QToolButton::clicked, this, &CVCCreateChart::patchAreaCountChanged);
    // A change of current tree item closes the open editor and opens one for the new item
    // (treeLayoutCurrentItemChanged).
    connect(ui->treeLayout, &QTreeWidget::currentItemChanged, this, &CVCCreateChart::treeLayoutCurrentItemChanged);
    // What the user opens shows whole.
    connect(ui->treeLayout, &QTreeWidget::itemExpanded, this, [this] { ui->treeLayout->resizeColumnToContents(0); });
    connect(ui->tabChartCanvas, &QTabWidget::currentChanged, this, &CVCCreateChart::tabChartCanvasCurrentChanged);

    // m_core reports each stored patch through PatchStored, so the table row and canvas patch can
    // follow. UndoInvalidated lets the core empty the undo stack.
    m_core.PatchStored = [this](int listIndex, int pageNo, int areaNo, int rowNo, int columnNo) {
        PatchStored(listIndex, pageNo, areaNo, rowNo, columnNo);
    };
    m_core.UndoInvalidated = [this] { m_undoStack.clear(); };
}

// The tree has a fixed shape: the paper group, then kMaxAreaCount area items. Each area item stays
// hidden until WriteAreaItems finds patches in its slot. A top item's UserRole is the area slot,
// or -1 for the paper group; treeLayoutCurrentItemChanged turns it into m_core.SelectedArea.
void CVCCreateChart::BuildLayoutTree()
{
    QTreeWidget *tree = ui->treeLayout;
    auto *paper = new QTreeWidgetItem(tree, QStringList(tr("Paper Layout")));
    paper->setData(0, Qt::UserRole, -1);
    taggedItem(paper, tr("QR Code"), TagBarcode);
    QTreeWidgetItem *size = taggedItem(paper, tr("Page Size"), TagPageSize);
    taggedItem(size, tr("Width"), TagPageWidth);
    taggedItem(size, tr("Height"), TagPageHeight);
    // The page count is shown only; WritePaperItems fills it, and its -1 tag opens no editor.
    taggedItem(paper, tr("Page Count"), -1);

    // AreaItem(slot) adds the slot to this index to reach the slot's top-level item.
    m_firstAreaItem = tree->topLevelItemCount();
    for (int slot = 0; slot < kMaxAreaCount; ++slot) {
        auto *area = new QTreeWidgetItem(tree, QStringList(tr("Patch Area") + QLatin1Char(' ') +
                                                           QString::number(slot + 1)));
        area->setData(0, Qt::UserRole, slot);
        // The group order must match AreaGroup, and the child order must match the indexes
        // AreaChild uses in WriteAreaItems.
        QTreeWidgetItem *leftTop = taggedItem(area, tr("Left Top"), -1);
        taggedItem(leftTop, QStringLiteral("X"), TagLeftTopX);
        taggedItem(leftTop, QStringLiteral("Y"), TagLeftTopY);
        QTreeWidgetItem *count = taggedItem(area, tr("Patch Count"), -1);
        taggedItem(count, tr("Row"), TagRow);
        taggedItem(count, tr("Column"), TagColumn);
        // The number is always RowCount × ColumnCount (see AfterCountEdit), so it carries no
        // editor tag.
        taggedItem(count, tr("Number"), -1);
        QTreeWidgetItem *patchSize = taggedItem(area, tr("Patch Size"), -1);
        // The header row shows the allowed range in the user's unit. m_unit is set before this
        // runs and never changes, so the text stays right.
        patchSize->setText(1, RangeText(kPatchSizeMin, kPatchSizeMax));
        taggedItem(patchSize, tr("Width"), TagPatchWidth);
        taggedItem(patchSize, tr("Height"), TagPatchHeight);
        QTreeWidgetItem *patchGap = taggedItem(area, tr("Patch Gap"), -1);
        patchGap->setText(1, RangeText(kPatchSizeMin, kPatchGapMax));
        taggedItem(patchGap, tr("Width"), TagGapWidth);
        taggedItem(patchGap, tr("Height"), TagGapHeight);
        area->setHidden(true);
    }
}

// m_mode picks the buttons: mode 1 hides Save As, mode 2 hides Save, and any other mode shows
// both. Save As accepts, which reaches done(1). Save calls done(2). Cancel rejects, which reaches
// done(0).
void CVCCreateChart::BuildButtonBox()
{
    m_buttonBox = new QDialogButtonBox(this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_pushSave = new QPushButton(tr("Save"), this);
    m_pushSave->setObjectName(QStringLiteral("pushSave"));
    m_okButton = new QPushButton(tr("Save As"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // Return confirms typed values here; it never presses a button.
    for (QPushButton *button : {m_pushSave, m_okButton, m_cancelButton})
        button->setAutoDefault(false);
    // done later checks whether m_okButton is hidden, to decide whether closing should offer to
    // save.
    if (m_mode == 1) {
        m_okButton->hide();
    } else {
        m_buttonBox->addButton(m_okButton, QDialogButtonBox::AcceptRole);
    }
    if (m_mode == 2) {
        m_pushSave->hide();
    } else {
        m_buttonBox->addButton(m_pushSave, QDialogButtonBox::AcceptRole);
        connect(m_pushSave, &QPushButton::clicked, this, &CVCCreateChart::pushSaveClicked);
    }
    m_buttonBox->addButton(m_cancelButton, QDialogButtonBox::RejectRole);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    ui->hLayoutFooter->addWidget(m_buttonBox);
}

// Returns false for a null definition, and otherwise whatever the core returns for it.
bool CVCCreateChart::SetChartDefinition(ChartDefinitionDataSheets *definition)
{
    return definition && m_core.SetChartDefinition(*definition);
}

// A null measurement leaves the page images as they are.
void CVCCreateChart::SetPageImages(MeasurementDataSheets *measurement)
{
    if (measurement)
        m_core.SetPageImages(*measurement);
}

// Scrambles the Scramble list in place. tabChartCanvasCurrentChanged first copies the Original
// pages into it, so each scramble starts from the current layout.
void CVCCreateChart::ScrambleChart()
{
    ScramblePageList(m_core.PageLists[CreateChartCore::ScrambleList], m_core.ColorFormat,
                     m_model->GetUserEnvironment()->Inks);
}

float CVCCreateChart::ScrambleArea(std::vector<ScrambleEntry> &positions, int columns, int rows, quint32 seed)
{
    return ::ScrambleArea(positions, columns, rows, seed);
}

// ---- Helpers ----------------------------------------------------------------------------------------------------

CreateChartArea *CVCCreateChart::SelectedArea()
{
    CreateChartPage *page = CurrentPage();
    const int slot = m_core.SelectedArea;
    if (!page || slot < 0 || slot >= kMaxAreaCount || page->Areas[size_t(slot)].PatchCount <= 0)
        return nullptr;
    return &page->Areas[size_t(slot)];
}

CVCChartGraphicsView *CVCCreateChart::CurrentView() const
{
    // m_core.CurrentTab must be 0 or 1, the only tab indexes tabChartCanvasCurrentChanged accepts.
    return m_views.at(m_core.CurrentTab);
}

QTreeWidgetItem *CVCCreateChart::PaperItem(int child) const
{
    // child is a PaperChild index under the first top-level item, the paper group.
    return ui->treeLayout->topLevelItem(0)->child(child);
}

QTreeWidgetItem *CVCCreateChart::AreaItem(int slot) const
{
    return ui->treeLayout->topLevelItem(m_firstAreaItem + slot);
}

QTreeWidgetItem *CVCCreateChart::AreaChild(int slot, int group, int child) const
{
    // group is an AreaGroup, and child follows the order BuildLayoutTree creates within that
    // group.
    return AreaItem(slot)->child(group)->child(child);
}

QString CVCCreateChart::LengthText(int value) const
{
    // value is in the fixed length unit. It is converted to m_unit, printed with that unit's
    // decimals, and followed by a space and the unit name. OpenEditor and TakeLength read the
    // number back as the text before the first space.
    return FixedNumberText(MmFixedToUnit(m_unit, value), UnitDecimals(m_unit)) + QLatin1Char(' ') +
           UnitName(m_unit);
}

QString CVCCreateChart::RangeText(int minimum, int maximum) const
{
    // Builds "(minimum - maximum unit)", with both ends converted and rounded like LengthText.
    const auto number = [this](int v) { return FixedNumberText(MmFixedToUnit(m_unit, v), UnitDecimals(m_unit)); };
    return QStringLiteral("(") + number(minimum) + QStringLiteral(" - ") + number(maximum) + QLatin1Char(' ') +
           UnitName(m_unit) + QLatin1Char(')');
}

void CVCCreateChart::WritePaperItems()
{
    const CreateChartPage *page = CurrentPage();
    if (!page)
        return;
    // Name 1 is shown only when Header.Barcode is 1. Any other state, including the -1 that
    // comboBarcodeCurrentIndexChanged may set, shows name 0.
    PaperItem(PaperBarcode)->setText(1, m_model->GetNoneExistNames().value(m_core.Header.Barcode == 1 ? 1 : 0));
    QTreeWidgetItem *size = PaperItem(PaperPageSize);
    size->setText(1, m_model->GetPageSizeName(page->PaperSize));
    size->child(0)->setText(1, LengthText(page->Width));
    size->child(1)->setText(1, LengthText(page->Height));
    // The page count is that of the current tab's list, so the Scramble tab shows its own copy.
    PaperItem(PaperPageCount)->setText(1, QString::number(m_core.CurrentList().size()));
}

void CVCCreateChart::WriteAreaItems(int slot)
{
    const CreateChartPage *page = CurrentPage();
    QTreeWidgetItem *item = AreaItem(slot);
    if (!page || !item)
        return;
    const CreateChartArea &area = page->Areas[size_t(slot)];
    // Visibility is read before setHidden, so an area that is only now shown can be recognised.
    const bool shown = !item->isHidden();
    item->setHidden(area.PatchCount <= 0);
    if (area.PatchCount <= 0)
        return;
    // A newly shown area brings the deepest item texts of the tree.
    if (!shown)
        ui->treeLayout->resizeColumnToContents(0);
    AreaChild(slot, GroupLeftTop, 0)->setText(1, LengthText(area.LeftTopX));
    AreaChild(slot, GroupLeftTop, 1)->setText(1, LengthText(area.LeftTopY));
    AreaChild(slot, GroupCount, 0)->setText(1, QString::number(area.RowCount));
    AreaChild(slot, GroupCount, 1)->setText(1, QString::number(area.ColumnCount));
    AreaChild(slot, GroupCount, 2)->setText(1, QString::number(area.PatchCount));
    AreaChild(slot, GroupSize, 0)->setText(1, LengthText(area.PatchWidth));
    AreaChild(slot, GroupSize, 1)->setText(1, LengthText(area.PatchHeight));
    AreaChild(slot, GroupGap, 0)->setText(1, LengthText(area.PatchWidthGap));
    AreaChild(slot, GroupGap, 1)->setText(1, LengthText(area.PatchHeightGap));
    // An open editor on a rewritten item shows the new value and counts it as the one it opened with.
    if (m_treeEditor && m_treeEditorItem && m_treeEditorItem->parent() &&
        m_treeEditorItem->parent()->parent() == item) {
        // Length items show "number unit", while count items show a bare number. Taking the text
        // before the first space serves both.
        const QString number = m_treeEditorItem->text(1).section(QLatin1Char(' '), 0, 0);
        const QSignalBlocker blocker(m_treeEditor);
        if (auto *spin = qobject_cast<QDoubleSpinBox *>(m_treeEditor.data())) {
            spin->setValue(number.toDouble());
            spin->setProperty(kOpenValue, spin->value());
        } else if (auto *count = qobject_cast<QSpinBox *>(m_treeEditor.data())) {
            count->setValue(number.toInt());
            count->setProperty(kOpenValue, count->value());
        }
    }
}

void CVCCreateChart::WriteAllAreaItems()
{
    for (int slot = 0; slot < kMaxAreaCount; ++slot)
        WriteAreaItems(slot);
}

// ---- Tree editors -----------------------------------------------------------------------------------------------

void CVCCreateChart::OpenEditor(QTreeWidgetItem *item, int tag)
{
    const CreateChartPage *page = CurrentPage();
    if (!item || !page || tag < TagBarcode || tag > TagGapHeight)
        return;
    // The Scramble pages are rebuilt from the Original ones whenever that tab opens, and the header is shared:
    // an edit there would be lost or reach the saved chart half done. The tree only shows them.
    if (m_core.CurrentTab != CreateChartCore::OriginalList)
        return;
    if (tag == TagBarcode || tag == TagPageSize) {
        auto *combo = new QComboBox;
        combo->addItems(tag == TagBarcode ? m_model->GetNoneExistNames() : m_model->GetPageSizeNames());
        // The combo starts on the entry whose text equals the item's, or on -1 when none matches.
        // The handler is connected after this, so the initial selection commits nothing.
        combo->setCurrentIndex(combo->findText(item->text(1), Qt::MatchExactly | Qt::MatchCaseSensitive));
        if (tag == TagBarcode)
            connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                    &CVCCreateChart::comboBarcodeCurrentIndexChanged);
        else
            connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                    &CVCCreateChart::comboPageSizeCurrentIndexChanged);
        m_treeEditor = combo;
        m_treeEditorItem = item;
        ui->treeLayout->setItemWidget(item, 1, combo);
        return;
    }
    if (tag == TagRow || tag == TagColumn) {
        auto *spin = new QSpinBox;
        // Rows and columns share the model's minimum; the maximum depends on which of the two the
        // editor sets.
        spin->setRange(m_model->GetMinRowColumnCount(),
                       tag == TagRow ? m_model->GetMaxRowCount() : m_model->GetMaxColumnCount());
        spin->setValue(item->text(1).toInt());
        spin->setProperty(kOpenValue, spin->value());
        spin->setFixedWidth(50);
        connect(spin, &QSpinBox::editingFinished, this,
                tag == TagRow ? &CVCCreateChart::spinPatchCountRowEditingFinished
                              : &CVCCreateChart::spinPatchCountColumnEditingFinished);
        m_treeEditor = spin;
        m_treeEditorItem = item;
        ui->treeLayout->setItemWidget(item, 1, spin);
        // The text starts selected, so typing replaces it.
        spin->selectAll();
        return;
    }
    // Every remaining tag is a length. Each case sets the range in fixed units and the handler
    // that commits the value; the handler must check the same range.
    int minimum = 0;
    int maximum = 0;
    void (CVCCreateChart::*handler)() = nullptr;
    switch (tag) {
    case TagPageWidth:
    case TagPageHeight: {
        const bool width = tag == TagPageWidth;
        maximum = width ? m_model->GetPageSizeMaxWidth(page->PaperSize)
                        : m_model->GetPageSizeMaxHeight(page->PaperSize);
        if (maximum <= 0)
            return; // a fixed paper size
        // For a paper size that can vary, the nominal size is the lower bound and GetPageSizeMax*
        // is the upper bound.
        minimum = width ? m_model->GetPageSizeWidth(page->PaperSize) : m_model->GetPageSizeHeight(page->PaperSize);
        handler = width ? &CVCCreateChart::spinPageSizeWidthEditingFinished
                        : &CVCCreateChart::spinPageSizeHeightEditingFinished;
        break;
    }
    case TagLeftTopX:
        minimum = m_core.Tables.AreaLeftMin;
        maximum = m_core.Tables.AreaLeftMax;
        handler = &CVCCreateChart::spinLeftTopXEditingFinished;
        break;
    case TagLeftTopY:
        minimum = m_core.Tables.AreaTopMin;
        maximum = m_core.Tables.AreaTopMax;
        handler = &CVCCreateChart::spinLeftTopYEditingFinished;
        break;
    case TagPatchWidth:
    case TagPatchHeight:
        minimum = kPatchSizeMin;
        maximum = kPatchSizeMax;
        handler = tag == TagPatchWidth ? &CVCCreateChart::spinPatchSizeWidthEditingFinished
                                       : &CVCCreateChart::spinPatchSizeHeightEditingFinished;
        break;
    // Reached by the gap tags, TagGapWidth and TagGapHeight; both share the size minimum and
    // kPatchGapMax.
    default:
        minimum = kPatchSizeMin;
        maximum = kPatchGapMax;
        handler = tag == TagGapWidth ? &CVCCreateChart::spinPatchGapWidthEditingFinished
                                     : &CVCCreateChart::spinPatchGapHeightEditingFinished;
        break;
    }
    auto *spin = new QDoubleSpinBox;
    spin->setDecimals(UnitDecimals(m_unit));
    spin->setSingleStep(UnitStep(m_unit));
    spin->setRange(MmFixedToUnit(m_unit, minimum), MmFixedToUnit(m_unit, maximum));
    spin->setSuffix(QLatin1Char(' ') + UnitName(m_unit));
    // The editor starts from the number the item shows, which is the rounded value. A stored value
    // that lies outside the range therefore stays untouched until the user changes it.
    spin->setValue(item->text(1).section(QLatin1Char(' '), 0, 0).toDouble());
    spin->setProperty(kOpenValue, spin->value());
    spin->setFixedWidth(150);
    connect(spin, &QDoubleSpinBox::editingFinished, this, handler);
    m_treeEditor = spin;
    m_treeEditorItem = item;
    ui->treeLayout->setItemWidget(item, 1, spin);
    spin->selectAll();
}

// Detaches the open tree editor and drops both pointers. Removing the item widget lets the tree
// dispose of the widget.
void CVCCreateChart::RemoveEditor()
{
    QTreeWidgetItem *item = m_treeEditorItem;
    if (m_treeEditor) {
        // Its focus loss on the way out must not reach a handler that already looks at another item or page.
        m_treeEditor->disconnect(this);
        m_treeEditor->blockSignals(true);
    }
    m_treeEditor = nullptr;
    m_treeEditorItem = nullptr;
    if (item)
        ui->treeLayout->removeItemWidget(item, 1);
}

// Commits the double editor's value only when it differs both from the opening value and, once
// printed with the unit's decimals, from the number shown. The value is converted to fixed units
// within minimum..maximum, written back to the item, and stored as the new opening value.
// editingFinished fires on Return and again on focus loss, and the second call then returns false.
bool CVCCreateChart::TakeLength(int minimum, int maximum, int *value)
{
    auto *spin = qobject_cast<QDoubleSpinBox *>(m_treeEditor.data());
    if (!spin || !m_treeEditorItem || spin->value() == spin->property(kOpenValue).toDouble())
        return false;
    const QString typed = FixedNumberText(spin->value(), UnitDecimals(m_unit));
    if (typed == m_treeEditorItem->text(1).section(QLatin1Char(' '), 0, 0))
        return false;
    *value = UnitValueToMmFixed(m_unit, spin->value(), minimum, maximum);
    m_treeEditorItem->setText(1, LengthText(*value));
    spin->setProperty(kOpenValue, spin->value());
    return true;
}

// Works like TakeLength for the integer row and column editors, without units or rounding.
bool CVCCreateChart::TakeCount(int *value)
{
    auto *spin = qobject_cast<QSpinBox *>(m_treeEditor.data());
    if (!spin || !m_treeEditorItem || spin->value() == spin->property(kOpenValue).toInt() ||
        spin->value() == m_treeEditorItem->text(1).toInt())
        return false;
    *value = spin->value();
    m_treeEditorItem->setText(1, QString::number(*value));
    spin->setProperty(kOpenValue, spin->value());
    return true;
}

// fit is true only after page size edits; Refresh stores it, and PaintFinished applies the fit
// zoom once the new page has painted.
void CVCCreateChart::AfterLengthEdit(bool fit)
{
    Refresh(fit);
    UpdateLayoutButtons();
    UpdateSaveButtons();
}

// The range matches the one OpenEditor gave this editor: from the nominal width of the paper size
// up to its maximum.
void CVCCreateChart::spinPageSizeWidthEditingFinished()
{
    CreateChartPage *page = CurrentPage();
    int value = 0;
    if (page && TakeLength(m_model->GetPageSizeWidth(page->PaperSize), m_model->GetPageSizeMaxWidth(page->PaperSize),
                           &value)) {
        page->Width = value;
        AfterLengthEdit(true);
    }
}

void CVCCreateChart::spinPageSizeHeightEditingFinished()
{
    CreateChartPage *page = CurrentPage();
    int value = 0;
    if (page && TakeLength(m_model->GetPageSizeHeight(page->PaperSize),
                           m_model->GetPageSizeMaxHeight(page->PaperSize), &value)) {
        page->Height = value;
        AfterLengthEdit(true);
    }
}

// Area edits keep the zoom (fit false); only the page size changes the canvas extent.
void CVCCreateChart::spinLeftTopXEditingFinished()
{
    CreateChartArea *area = SelectedArea();
    int value = 0;
    if (area && TakeLength(m_core.Tables.AreaLeftMin, m_core.Tables.AreaLeftMax, &value)) {
        area->LeftTopX = value;
        AfterLengthEdit(false);
    }
}

void CVCCreateChart::spinLeftTopYEditingFinished()
{
    CreateChartArea *area = SelectedArea();
    int value = 0;
    if (area && TakeLength(m_core.Tables.AreaTopMin, m_core.Tables.AreaTopMax, &value)) {
        area->LeftTopY = value;
        AfterLengthEdit(false);
    }
}

void CVCCreateChart::spinPatchSizeWidthEditingFinished()
{
    CreateChartArea *area = SelectedArea();
    int value = 0;
    if (!area || !TakeLength(kPatchSizeMin, kPatchSizeMax, &value))
        return;
    area->PatchWidth = value;
    // The gap never stays below the patch size. For example, a width of 1000 against a gap of 800
    // raises the gap to 1000. The gap item is rewritten here because no WriteAreaItems call
    // follows.
    if (area->PatchWidth > area->PatchWidthGap) {
        area->PatchWidthGap = area->PatchWidth;
        AreaChild(m_core.SelectedArea, GroupGap, 0)->setText(1, LengthText(area->PatchWidthGap));
    }
    AfterLengthEdit(false);
}

void CVCCreateChart::spinPatchSizeHeightEditingFinished()
{
    CreateChartArea *area = SelectedArea();
    int value = 0;
    if (!area || !TakeLength(kPatchSizeMin, kPatchSizeMax, &value))
        return;
    area->PatchHeight = value;
    // Same rule for height: a patch height above the height gap raises the gap to match.
    if (area->PatchHeight > area->PatchHeightGap) {
        area->PatchHeightGap = area->PatchHeight;
        AreaChild(m_core.SelectedArea, GroupGap, 1)->setText(1, LengthText(area->PatchHeightGap));
    }
    AfterLengthEdit(false);
}

void CVCCreateChart::spinPatchGapWidthEditingFinished()
{
    CreateChartArea *area = SelectedArea();
    int value = 0;
    if (!area || !TakeLength(kPatchSizeMin, kPatchGapMax, &value))
        return;
    area->PatchWidthGap = value;
    // The reverse rule: a gap lowered below the patch width pulls the width down with it. For
    // example, a gap of 700 against a width of 900 sets the width to 700. The gap minimum equals
    // kPatchSizeMin, so the width stays in range.
    if (area->PatchWidthGap < area->PatchWidth) {
        area->PatchWidth = area->PatchWidthGap;
        AreaChild(m_core.SelectedArea, GroupSize, 0)->setText(1, LengthText(area->PatchWidth));
    }
    AfterLengthEdit(false);
}

void CVCCreateChart::spinPatchGapHeightEditingFinished()
{
    CreateChartArea *area = SelectedArea();
    int value = 0;
    if (!area || !TakeLength(kPatchSizeMin, kPatchGapMax, &value))
        return;
    area->PatchHeightGap = value;
    // A height gap below the patch height pulls the height down to it.
    if (area->PatchHeightGap < area->PatchHeight) {
        area->PatchHeight = area->PatchHeightGap;
        AreaChild(m_core.SelectedArea, GroupSize, 1)->setText(1, LengthText(area->PatchHeight));
    }
    AfterLengthEdit(false);
}

// Callers have already checked SelectedArea. The patch count is rows × columns, so 4 rows and 6
// columns give 24. The core then resizes the patch list, the table is rebuilt, and a shown QR code
// is placed again. The undo stack is cleared because recorded commands name patches by row.
void CVCCreateChart::AfterCountEdit()
{
    CreateChartArea *area = SelectedArea();
    area->PatchCount = area->RowCount * area->ColumnCount;
    AreaChild(m_core.SelectedArea, GroupCount, 2)->setText(1, QString::number(area->PatchCount));
    m_core.ResizePatchList(area);
    RebuildPatchTable();
    FillPatchTable(true);
    if (m_core.Header.Barcode == 1)
        m_core.PlaceBarcode(m_core.CurrentPages[m_core.CurrentTab]);
    Refresh(false);
    UpdateLayoutButtons();
    UpdateSaveButtons();
    m_undoStack.clear();
}

void CVCCreateChart::spinPatchCountRowEditingFinished()
{
    CreateChartArea *area = SelectedArea();
    int value = 0;
    if (area && TakeCount(&value)) {
        area->RowCount = value;
        AfterCountEdit();
    }
}

void CVCCreateChart::spinPatchCountColumnEditingFinished()
{
    CreateChartArea *area = SelectedArea();
    int value = 0;
    if (area && TakeCount(&value)) {
        area->ColumnCount = value;
        AfterCountEdit();
    }
}

// A paper size with no maximum (0) is fixed and takes its nominal width and height. A size that
// can vary keeps the page's current width and height. Picking the entry already shown commits
// nothing.
void CVCCreateChart::comboPageSizeCurrentIndexChanged(int index)
{
    auto *combo = qobject_cast<QComboBox *>(m_treeEditor.data());
    CreateChartPage *page = CurrentPage();
    if (!combo || !page || !m_treeEditorItem || combo->currentText() == m_treeEditorItem->text(1))
        return;
    page->PaperSize = index;
    if (m_model->GetPageSizeMaxWidth(index) == 0)
        page->Width = m_model->GetPageSizeWidth(index);
    if (m_model->GetPageSizeMaxHeight(index) == 0)
        page->Height = m_model->GetPageSizeHeight(index);
    m_treeEditorItem->setText(1, combo->currentText());
    // The Width and Height children are rewritten here, since no WritePaperItems call follows.
    m_treeEditorItem->child(0)->setText(1, LengthText(page->Width));
    m_treeEditorItem->child(1)->setText(1, LengthText(page->Height));
    Refresh(true);
    UpdateLayoutButtons();
    UpdateSaveButtons();
}

// Three cases. If the chart name has no "_", the chosen index becomes Barcode. If it has one and
// Barcode is nonzero, Barcode is forced to 0 and the combo is reset silently. If it has one and
// Barcode is already 0, an error is reported, Barcode becomes -1 and the combo is reset with
// signals on. That reset re-enters this handler with Barcode -1, which takes the second case and
// sets 0.
void CVCCreateChart::comboBarcodeCurrentIndexChanged(int index)
{
    auto *combo = qobject_cast<QComboBox *>(m_treeEditor.data());
    QTreeWidgetItem *item = m_treeEditorItem;
    if (!combo || !item)
        return;
    ChartDefinitionDataSheets &header = m_core.Header;
    if (!header.ChartName.contains(QLatin1Char('_'))) {
        if (combo->currentText() == item->text(1))
            return;
        header.Barcode = index;
        item->setText(1, combo->currentText());
    } else if (header.Barcode != 0) {
        // A chart whose name holds "_" carries no QR code: any choice leaves it without one.
        header.Barcode = 0;
        const QString none = m_model->GetNoneExistNames().value(0);
        item->setText(1, none);
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(0);
    } else {
        m_model->ReportError(201, 60, false);
        header.Barcode = -1;
        combo->setCurrentIndex(0);
        return;
    }
    // The QR code state is copied onto every page, not just the current one.
    m_core.ApplyBarcodeToAllPages();
    // Any state other than 1, including 0, takes the QR code off the current canvas.
    if (header.Barcode != 1)
        CurrentView()->RemoveBarcodeItem();
    Refresh(false);
    UpdateSaveButtons();
}

// The old editor closes first, so its focus loss cannot commit into the new selection. The top
// item's UserRole gives the selected area: -1 under the paper group, so paper editors still open
// with no area selected. Only a null current item, or a top item whose data is not an int, takes
// the else branch.
void CVCCreateChart::treeLayoutCurrentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    if (current == previous)
        return;
    RemoveEditor();
    const int before = m_core.SelectedArea;
    QTreeWidgetItem *top = current;
    while (top && top->parent())
        top = top->parent();
    const QVariant value = top ? top->data(0, Qt::UserRole) : QVariant();
    if (current && value.userType() == QMetaType::Int) {
        m_core.SelectedArea = value.toInt();
        OpenEditor(current, tagOf(current));
    } else {
        m_core.SelectedArea = -1;
    }
    UpdateLayoutButtons();
    // The patch table is rebuilt only when the area changes. Row 0 is then selected, which also
    // selects that patch on the canvas through tablePatchCurrentCellChanged.
    if (before != m_core.SelectedArea) {
        RebuildPatchTable();
        FillPatchTable(true);
        ui->tablePatch->setCurrentCell(-1, -1);
        if (ui->tablePatch->rowCount() > 0)
            ui->tablePatch->selectRow(0);
        ui->tablePatch->scrollToTop();
    }
}

// ---- Drawing, buttons -------------------------------------------------------------------------------------------

void CVCCreateChart::Refresh(bool fit)
{
    m_fitAfterPaint = fit;
    CVCChartGraphicsView *view = CurrentView();
    const CreateChartPage *page = CurrentPage();
    if (!page) {
        // With no current page the canvas is cleared.
        view->DrawSheet(nullptr, 0, 0, 0, nullptr);
        return;
    }
    ChartDefinitionData::Sheet sheet;
    m_core.PageToSheet(*page, &sheet, true);
    // The image pointer refers into the page's own bytes, which must stay unchanged while
    // DrawSheet uses them.
    const uchar *image = page->ImageBytes.isEmpty() ? nullptr
                                                    : reinterpret_cast<const uchar *>(page->ImageBytes.constData());
    view->DrawSheet(&sheet, page->ImageWidth, page->ImageHeight, page->BitPerPixel, image);
    if (m_core.Header.Barcode == 1) {
        const int rect[4] = {sheet.BarcodeLeftTopX, sheet.BarcodeLeftTopY, sheet.BarcodeWidth, sheet.BarcodeHeight};
        view->DrawBarcode(rect);
    }
    // Emitting clicked runs pushColorClicked, which reapplies the display mode and button states
    // after the redraw.
    emit m_colorButtons.at(m_core.CurrentTab)->clicked(false);
    const CreateChartArea *area = SelectedArea();
    // The table keeps a flat row; the canvas wants row and column. For example, row 13 with 6
    // columns is row 2, column 1. m_selectionEcho is off during the emit, so the view's
    // SelectPatch reply is ignored.
    if (area && area->ColumnCount > 0 && m_core.SelectedRow >= 0 && m_core.SelectedColumn >= 0) {
        m_selectionEcho = false;
        emit view->SetSelected(m_core.AreaNumberOfSlot(m_core.SelectedArea), m_core.SelectedRow / area->ColumnCount,
                               m_core.SelectedRow % area->ColumnCount);
        m_selectionEcho = true;
    }
}

// Layout changes are allowed only on the Original tab. A page can be deleted only while at least
// two remain. An area can be deleted only while one with patches is selected.
void CVCCreateChart::UpdateLayoutButtons()
{
    const bool original = m_core.CurrentTab == CreateChartCore::OriginalList;
    const int pages = m_core.PageLists[CreateChartCore::OriginalList].size();
    const CreateChartPage *page = CurrentPage();
    ui->pushAddLayoutPage->setEnabled(original && pages < kMaxPageCount);
    ui->pushDeleteLayoutPage->setEnabled(original && pages >= 2);
    ui->pushAddLayoutPatchArea->setEnabled(original && page && page->AreaCount < kMaxAreaCount);
    ui->pushDeleteLayoutPatchArea->setEnabled(original && SelectedArea());
}

// Marks duplicated patches on the canvas. With clearToo set, every other patch is sent false as
// well, so earlier marks go. Areas without patches, columns or an area number are skipped.
void CVCCreateChart::TellViewDuplicates(bool clearToo)
{
    const CreateChartPage *page = CurrentPage();
    if (!page)
        return;
    CVCChartGraphicsView *view = CurrentView();
    for (int slot = 0; slot < kMaxAreaCount; ++slot) {
        const CreateChartArea &area = page->Areas[size_t(slot)];
        const int number = m_core.AreaNumberOfSlot(slot);
        if (area.PatchCount <= 0 || area.ColumnCount <= 0 || number < 0)
            continue;
        for (int i = 0; i < area.Patches.size(); ++i) {
            const bool duplicated = area.Patches.at(i).Duplicated == 1;
            if (duplicated || clearToo)
                emit view->SetDuplicated(number, i / area.ColumnCount, i % area.ColumnCount, duplicated);
        }
    }
}

// Both saves need a duplicate-free current tab and at least one area; Save also needs
// MayOverwrite.
void CVCCreateChart::UpdateSaveButtons()
{
    const bool duplicated = m_core.CheckDuplicates(m_core.CurrentTab);
    TellViewDuplicates(true);
    ui->labelMessage->setVisible(duplicated);
    const bool hasAreas = m_core.HasAreas();
    m_okButton->setEnabled(!duplicated && hasAreas);
    m_pushSave->setEnabled(!duplicated && hasAreas && m_core.MayOverwrite(m_uniformLayout));
}

void CVCCreateChart::CheckDuplicates()
{
    UpdateSaveButtons();
}

void CVCCreateChart::SetWaitCursor(bool on)
{
    setCursor(on ? Qt::WaitCursor : Qt::ArrowCursor);
}

// Asks the view for a font size that fits the sheet's patches and applies it. SetPatch calls this
// after an ID change.
void CVCCreateChart::UpdateLabelSize()
{
    const CreateChartPage *page = CurrentPage();
    if (!page)
        return;
    ChartDefinitionData::Sheet sheet;
    m_core.PageToSheet(*page, &sheet, false);
    CVCChartGraphicsView *view = CurrentView();
    emit view->SetFontPointSize(view->FitFontPointSize(&sheet));
}

// A checked and an unchecked colour button select two different display modes of the view.
void CVCCreateChart::pushColorClicked()
{
    UpdateLayoutButtons();
    UpdateSaveButtons();
    emit CurrentView()->SetDisplay(m_colorButtons.at(m_core.CurrentTab)->isChecked() ? 0 : 3);
}

// ---- Pages and areas --------------------------------------------------------------------------------------------

void CVCCreateChart::AddChartData()
{
    m_core.AddPage();
}

void CVCCreateChart::DeleteChartData()
{
    m_core.DeletePage();
}

void CVCCreateChart::AddChartDataPatchArea()
{
    m_core.AddArea();
}

void CVCCreateChart::DeleteChartDataPatchArea()
{
    m_core.DeleteSelectedArea();
}

void CVCCreateChart::patchAreaCountChanged()
{
    WriteAllAreaItems();
    Refresh(false);
    // The selection is reset to -1 before the tree item is set again. When the tree reports the
    // change, its handler then sees a new area and rebuilds the patch table.
    const int slot = m_core.SelectedArea;
    m_core.SelectedArea = -1;
    if (slot >= 0 && AreaItem(slot)) {
        ui->treeLayout->setCurrentItem(AreaItem(slot));
    } else {
        ui->treeLayout->setCurrentItem(nullptr);
        RebuildPatchTable();
        FillPatchTable(true);
    }
    UpdateLayoutButtons();
    UpdateSaveButtons();
    // Recorded patch commands name areas by slot and row, so they are dropped after the area set
    // changes.
    m_undoStack.clear();
}

// Rebuilds the current tab's page menu and shows a page. The old menu is detached from the button
// before it is deleted.
void CVCCreateChart::pageCountChanged()
{
    const int tab = m_core.CurrentTab;
    QToolButton *button = m_pageButtons.at(tab);
    QMenu *old = button->menu();
    button->setMenu(nullptr);
    delete old;
    const int count = m_core.CurrentList().size();
    int &current = m_core.CurrentPages[tab];
    // Clamps the page index to the list. For example, a current index of 5 with 3 pages becomes 2,
    // and an empty list gives 0.
    current = qBound(0, current, qMax(0, count - 1));
    if (count < 2) {
        QAction action;
        action.setData(current);
        // Setting -1 makes the chosen index differ from the current one, so menuPageTriggered runs
        // its full refresh.
        current = -1;
        // With fewer than two pages there is no menu, and a local action carries the index. With
        // no pages, index 0 fails menuPageTriggered's range check and the current index stays -1.
        menuPageTriggered(&action);
        return;
    }
    auto *menu = new QMenu(this);
    QAction *shown = nullptr;
    for (int i = 0; i < count; ++i) {
        QAction *action = menu->addAction(QString::number(i + 1));
        action->setCheckable(true);
        action->setData(i);
        if (i == current) {
            action->setChecked(true);
            shown = action;
        }
    }
    current = -1;
    // The button gets the new menu only after this call. During the call, button->menu() is null,
    // which skips the menu membership check and the unchecking loop.
    menuPageTriggered(shown);
    button->setMenu(menu);
    connect(menu, &QMenu::triggered, this, &CVCCreateChart::menuPageTriggered);
}

// Ignores an action that is not in the current tab's menu or has no int data. Choosing the page
// already shown checks its action again, since a checkable action unchecks itself when clicked.
void CVCCreateChart::menuPageTriggered(QAction *action)
{
    const int tab = m_core.CurrentTab;
    QToolButton *button = m_pageButtons.at(tab);
    QMenu *menu = button->menu();
    if (!action || (menu && !menu->actions().contains(action)) || action->data().userType() != QMetaType::Int)
        return;
    const int index = action->data().toInt();
    int &current = m_core.CurrentPages[tab];
    if (index == current) {
        action->setChecked(true);
        return;
    }
    const int count = m_core.CurrentList().size();
    if (index < 0 || index >= count)
        return;
    // The menu's actions are checkable but not exclusive, so the others are unchecked here.
    if (menu) {
        for (QAction *other : menu->actions())
            if (other != action)
                other->setChecked(false);
    }
    current = index;

    // Clearing the tree selection also closes any tree editor and drops the selected area before
    // the new page is written.
    ui->treeLayout->setCurrentItem(nullptr);
    UpdateLayoutButtons();
    WritePaperItems();
    WriteAllAreaItems();
    // After the area items are shown: the tree does not expand hidden items.
    ui->treeLayout->expandAll();
    FitLayoutTree(ui->treeLayout);
    Refresh(true);
    UpdateSaveButtons();
    m_undoStack.clear();
    // The button text is page and count, for example "2 / 5".
    button->setText(QStringLiteral("%1 / %2").arg(index + 1).arg(count));
}

// areaNo is the canvas's area number, which the core maps to a slot; a number with no slot is
// ignored. The QSize's width and height go to MoveArea as they are.
void CVCCreateChart::AreaMoved(int areaNo, QSize size)
{
    const int slot = m_core.SlotOfAreaNumber(areaNo);
    if (slot < 0)
        return;
    m_core.MoveArea(slot, size.width(), size.height());
    WriteAreaItems(slot);
    Refresh(false);
    UpdateLayoutButtons();
    UpdateSaveButtons();
}

void CVCCreateChart::AreaResized(int areaNo, QSize size)
{
    const int slot = m_core.SlotOfAreaNumber(areaNo);
    if (slot < 0)
        return;
    m_core.ResizeArea(slot, size.width(), size.height());
    WriteAreaItems(slot);
    Refresh(false);
    UpdateLayoutButtons();
    UpdateSaveButtons();
}

// The QSize's width and height go to MoveBarcode as they are.
void CVCCreateChart::BarcodeMoved(QSize size)
{
    m_core.MoveBarcode(size.width(), size.height());
    Refresh(false);
    UpdateLayoutButtons();
    UpdateSaveButtons();
}

// ---- Tabs and zoom ----------------------------------------------------------------------------------------------

void CVCCreateChart::tabChartCanvasCurrentChanged(int index)
{
    if (index == m_core.CurrentTab || index < 0 || index > 1)
        return;
    QTreeWidget *tree = ui->treeLayout;
    QTableWidget *table = ui->tablePatch;
    if (index == CreateChartCore::ScrambleList) {
        m_savedTreeItem = tree->currentItem();
        m_savedTreeScroll = tree->verticalScrollBar()->value();
        m_savedTableRow = table->currentRow();
        m_savedTableColumn = table->currentColumn();
        m_savedTableScroll = table->verticalScrollBar()->value();
        RemoveCellEditor(true);
        m_core.PageLists[CreateChartCore::ScrambleList] = m_core.PageLists[CreateChartCore::OriginalList];
        ScrambleChart();
        m_core.CurrentPages[CreateChartCore::ScrambleList] = m_core.CurrentPages[CreateChartCore::OriginalList];
        m_core.CurrentTab = CreateChartCore::ScrambleList;
        ui->pushScrambleColor->setChecked(ui->pushOriginalColor->isChecked());
        pageCountChanged();
        return;
    }
    m_core.CurrentPages[CreateChartCore::OriginalList] = m_core.CurrentPages[CreateChartCore::ScrambleList];
    m_core.CurrentTab = CreateChartCore::OriginalList;
    ui->pushOriginalColor->setChecked(ui->pushScrambleColor->isChecked());
    pageCountChanged();
    // Restored after pageCountChanged, which clears the tree's current item. The saved item stays
    // valid, because the tree items are built once and never removed here.
    tree->setCurrentItem(m_savedTreeItem);
    tree->verticalScrollBar()->setValue(m_savedTreeScroll);
    table->setCurrentCell(m_savedTableRow, m_savedTableColumn);
    table->verticalScrollBar()->setValue(m_savedTableScroll);
}

// After a refresh asked to fit, the last zoom action, the fit choice that paintEvent also checks,
// is fired once the new page has painted.
void CVCCreateChart::PaintFinished()
{
    if (!m_fitAfterPaint)
        return;
    m_fitAfterPaint = false;
    const QList<QAction *> actions = m_zoomMenus.at(m_core.CurrentTab)->actions();
    if (!actions.isEmpty())
        emit menuZoomTrigger(actions.last());
}

// Actions from the other tab's menu are ignored. The view's fit zoom is passed for the fit choice.
void CVCCreateChart::menuZoomTriggered(QAction *action)
{
    const int tab = m_core.CurrentTab;
    if (!action || !m_zoomMenus.at(tab)->actions().contains(action))
        return;
    ApplyZoomMenuAction(action, m_zoomSliders.at(tab), m_zoomButtons.at(tab), CurrentView()->GetFitZoom());
}

void CVCCreateChart::sliderZoomValueChanged(int value)
{
    CurrentView()->SetZoom(value);
    SetZoomButtonText(value, m_zoomButtons.at(m_core.CurrentTab));
}

void CVCCreateChart::pushZoomInClicked()
{
    StepZoomSlider(m_zoomSliders.at(m_core.CurrentTab), 1);
}

void CVCCreateChart::pushZoomOutClicked()
{
    StepZoomSlider(m_zoomSliders.at(m_core.CurrentTab), -1);
}

void CVCCreateChart::paintEvent(QPaintEvent *event)
{
    // While "Fit in the window" is chosen the page follows the view's size.
    const int tab = m_core.CurrentTab;
    const QList<QAction *> actions = m_zoomMenus.at(tab)->actions();
    if (!actions.isEmpty() && actions.last()->isChecked()) {
        // Setting the slider runs sliderZoomValueChanged, which zooms the view. The fit action is
        // then checked again.
        m_zoomSliders.at(tab)->setValue(CurrentView()->GetFitZoom());
        actions.last()->setChecked(true);
    }
    CVCDialog::paintEvent(event);
}

// ---- Patch table ------------------------------------------------------------------------------------------------

void CVCCreateChart::SetupPatchTable()
{
    QTableWidget *table = ui->tablePatch;
    // The filter lets Tab and Backtab on the table open cell editors (eventFilter).
    table->installEventFilter(this);
    const int format = m_core.ColorFormat;
    QStringList names = m_model->GetColorChannelNames(format);
    if (names.isEmpty()) {
        const InkChannelList &inks = m_model->GetUserEnvironment()->Inks;
        for (int k = 0; k < format + 2 && k < inks.size(); ++k)
            names << inks.at(k).name;
    }
    for (QString &name : names)
        name = InkDisplayName(name);
    table->setColumnCount(m_core.TableColumnCount());
    table->setHorizontalHeaderLabels(QStringList(QStringLiteral("ID")) + names);
    connect(table, &QTableWidget::currentCellChanged, this, &CVCCreateChart::tablePatchCurrentCellChanged,
            Qt::UniqueConnection);
    connect(table, &QTableWidget::cellClicked, this, &CVCCreateChart::tablePatchCellClicked, Qt::UniqueConnection);
}

// Drops an open cell editor without committing it. The dock title is the text before the first
// "/", plus the area, so "Patches " becomes "Patches / Patch Area 3" for slot 2, and rebuilding
// again keeps the same base. The row count is the smaller of PatchCount and the list size.
void CVCCreateChart::RebuildPatchTable()
{
    QTableWidget *table = ui->tablePatch;
    RemoveCellEditor(false);
    const CreateChartArea *area = SelectedArea();
    const QString base = ui->dockPatch->windowTitle().section(QLatin1Char('/'), 0, 0);
    ui->dockPatch->setWindowTitle(area ? base + QStringLiteral("/ ") + tr("Patch Area") + QLatin1Char(' ') +
                                             QString::number(m_core.SelectedArea + 1)
                                       : base);
    const int rows = area ? qMin(area->PatchCount, area->Patches.size()) : 0;
    const int old = table->rowCount();
    table->setRowCount(rows);
    // Only rows added now get items, made read-only because edits go through cell widgets;
    // shrinking setRowCount drops the extra rows.
    for (int r = old; r < rows; ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            auto *item = new QTableWidgetItem;
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            table->setItem(r, c, item);
        }
    }
}

void CVCCreateChart::FillPatchTable(bool removeEditors)
{
    if (removeEditors)
        RemoveCellEditor(false);
    for (int r = 0; r < ui->tablePatch->rowCount(); ++r)
        FillPatchRow(r);
}

// Column 0 shows the ID, and column c shows colour value c - 1 with two decimals. An editor open
// on this row is updated with signals blocked, so the update commits nothing.
void CVCCreateChart::FillPatchRow(int row)
{
    QTableWidget *table = ui->tablePatch;
    const CreateChartArea *area = SelectedArea();
    if (!area || row < 0 || row >= table->rowCount() || row >= area->Patches.size())
        return;
    const CreateChartPatch &patch = area->Patches.at(row);
    for (int c = 0; c < table->columnCount(); ++c) {
        QTableWidgetItem *item = table->item(row, c);
        if (item)
            item->setText(c == 0 ? QString::number(patch.ID) : FixedNumberText(double(patch.ColorValue[c - 1]), 2));
    }
    if (m_cellEditor && m_cellEditorRow == row) {
        const QSignalBlocker blocker(m_cellEditor);
        if (auto *id = qobject_cast<QSpinBox *>(m_cellEditor.data()))
            id->setValue(patch.ID);
        else if (auto *value = qobject_cast<QDoubleSpinBox *>(m_cellEditor.data()))
            value->setValue(double(patch.ColorValue[m_cellEditorColumn - 1]));
    }
}

// commit runs the same handler the editor's focus loss would. After that, the editor is
// disconnected and its signals blocked, so removing the widget cannot commit a second time. The
// row and column are cleared only after removeCellWidget, which needs them.
void CVCCreateChart::RemoveCellEditor(bool commit)
{
    if (!m_cellEditor)
        return;
    // The editor's value goes in as its focus loss would take it in, before it leaves its cell.
    if (commit) {
        if (m_cellEditorColumn == 0)
            spinIDEditingFinished();
        else
            spinColorEditingFinished();
    }
    QWidget *editor = m_cellEditor;
    editor->disconnect(this);
    editor->blockSignals(true);
    editor->removeEventFilter(this);
    m_cellEditor = nullptr;
    ui->tablePatch->removeCellWidget(m_cellEditorRow, m_cellEditorColumn);
    m_cellEditorRow = -1;
    m_cellEditorColumn = -1;
}

// Only the Original tab is editable. A previous cell editor commits before the new one opens,
// because only one cell editor exists at a time.
void CVCCreateChart::tablePatchCellClicked(int row, int column)
{
    if (row < 0 || column < 0 || m_core.CurrentTab != CreateChartCore::OriginalList)
        return;
    const CreateChartArea *area = SelectedArea();
    QTableWidgetItem *cell = ui->tablePatch->item(row, column);
    if (!area || !cell || row >= area->Patches.size())
        return;
    RemoveCellEditor(true);
    QAbstractSpinBox *editor = nullptr;
    if (column == 0) {
        auto *spin = new QSpinBox;
        // The ID range is 1..kMaxId; colour ranges come from the model for the chart's colour
        // format.
        spin->setRange(1, CreateChartCore::kMaxId);
        spin->setValue(cell->text().toInt());
        connect(spin, &QSpinBox::editingFinished, this, &CVCCreateChart::spinIDEditingFinished);
        editor = spin;
    } else {
        auto *spin = new QDoubleSpinBox;
        spin->setDecimals(2);
        spin->setSingleStep(0.01);
        spin->setRange(double(m_model->GetColorMinValue(m_core.ColorFormat)),
                       double(m_model->GetColorMaxValue(m_core.ColorFormat)));
        spin->setValue(cell->text().toDouble());
        connect(spin, &QDoubleSpinBox::editingFinished, this, &CVCCreateChart::spinColorEditingFinished);
        editor = spin;
    }
    editor->selectAll();
    m_cellEditor = editor;
    m_cellEditorRow = row;
    m_cellEditorColumn = column;
    ui->tablePatch->setCellWidget(row, column, editor);
    // The event filter is installed on the editor so that Escape, Return and Enter reach
    // eventFilter.
    editor->setFocus();
    editor->installEventFilter(this);
}

// The command records the current Original page, the area slot, the row, the column, the patch
// before the edit and the patch after it. QUndoStack::push runs the command's redo at once. While
// m_transform is off, PatchStored updates the row without moving the table selection.
void CVCCreateChart::PushPatchEdit(int column, const CreateChartPatch &after)
{
    const CreateChartArea *area = SelectedArea();
    const int row = m_cellEditorRow;
    if (!area || row < 0 || row >= area->Patches.size())
        return;
    auto *command = new UndoCommandPatch(m_core.CurrentPages[CreateChartCore::OriginalList], m_core.SelectedArea,
                                         row, column, area->Patches.at(row), after);
    connect(command, &UndoCommandPatch::SetPatch, this, &CVCCreateChart::SetPatch);
    m_transform = false;
    m_undoStack.push(command);
    m_transform = true;
}

void CVCCreateChart::spinIDEditingFinished()
{
    auto *spin = qobject_cast<QSpinBox *>(m_cellEditor.data());
    QTableWidgetItem *cell = ui->tablePatch->item(m_cellEditorRow, 0);
    // Commits nothing when the editor still shows the cell's text.
    if (!spin || !cell || QString::number(spin->value()) == cell->text())
        return;
    CreateChartPatch after;
    after.ID = spin->value();
    PushPatchEdit(0, after);
}

void CVCCreateChart::spinColorEditingFinished()
{
    auto *spin = qobject_cast<QDoubleSpinBox *>(m_cellEditor.data());
    const int column = m_cellEditorColumn;
    QTableWidgetItem *cell = ui->tablePatch->item(m_cellEditorRow, column);
    // Values are compared as two-decimal text, like the cell shows, so a change below 0.01 commits
    // nothing.
    if (!spin || !cell || column < 1 || FixedNumberText(spin->value(), 2) == cell->text())
        return;
    CreateChartPatch after;
    after.ColorValue[column - 1] = float(spin->value());
    PushPatchEdit(column, after);
}

// Stores the new selection and commits any open editor. The canvas selection is cleared with
// m_clearEcho off, so the view's ClearPatch reply does not reset the table. After Backtab on the
// table, or Tab or Backtab in an editor, m_keyboardMove opens an editor at the new cell.
void CVCCreateChart::tablePatchCurrentCellChanged(int currentRow, int currentColumn, int previousRow,
                                                  int previousColumn)
{
    Q_UNUSED(previousRow)
    Q_UNUSED(previousColumn)
    m_core.SelectedRow = currentRow;
    m_core.SelectedColumn = currentColumn;
    RemoveCellEditor(true);
    CVCChartGraphicsView *view = CurrentView();
    m_clearEcho = false;
    emit view->ClearSelected();
    m_clearEcho = true;
    if (m_keyboardMove)
        emit ui->tablePatch->cellClicked(currentRow, currentColumn);
    const CreateChartArea *area = SelectedArea();
    // Example: row 7 with 3 columns selects canvas row 2, column 1. Echo is off so SelectPatch
    // ignores the view's reply.
    if (area && area->ColumnCount > 0 && currentRow >= 0) {
        m_selectionEcho = false;
        emit view->SetSelected(m_core.AreaNumberOfSlot(m_core.SelectedArea), currentRow / area->ColumnCount,
                               currentRow % area->ColumnCount);
        m_selectionEcho = true;
    }
    m_keyboardMove = false;
}

// A patch clicked on the canvas selects its area in the tree, which rebuilds the table when the
// area differs, and then selects its row. For example, row 2, column 3 with 4 columns is table row
// 11.
void CVCCreateChart::SelectPatch(int areaNo, int rowNo, int columnNo)
{
    if (!m_selectionEcho)
        return;
    const int slot = m_core.SlotOfAreaNumber(areaNo);
    if (slot < 0)
        return;
    QTreeWidget *tree = ui->treeLayout;
    if (slot != m_core.SelectedArea)
        tree->setCurrentItem(AreaItem(slot));
    tree->scrollToItem(tree->currentItem());
    const CreateChartArea *area = SelectedArea();
    if (!area)
        return;
    const int row = area->ColumnCount * rowNo + columnNo;
    QTableWidget *table = ui->tablePatch;
    if (row < 0 || row >= table->rowCount())
        return;
    table->selectRow(row);
    table->scrollToItem(table->item(row, 0));
    table->setFocus();
}

// Skipped while tablePatchCurrentCellChanged itself clears the canvas selection.
void CVCCreateChart::ClearPatch()
{
    if (m_clearEcho)
        ui->tablePatch->setCurrentCell(-1, -1);
}

void CVCCreateChart::SelectTableRow(int row)
{
    QTableWidget *table = ui->tablePatch;
    if (row >= 0 && row < table->rowCount())
        table->selectRow(row);
}

// Undo commands call this on redo and undo. Only ID changes (column 0) can change the duplicates
// and the label font size.
void CVCCreateChart::SetPatch(int pageNo, int areaNo, int rowNo, int columnNo, CVCCreateChart::Patch patch)
{
    if (!m_core.SetPatch(pageNo, areaNo, rowNo, columnNo, patch))
        return;
    if (columnNo == 0) {
        UpdateSaveButtons();
        UpdateLabelSize();
    }
}

// Writes to another tab's list or another page leave the display alone. A row in the selected area
// is refilled; it is reselected only while m_transform is set. The canvas then gets the patch's
// colour, with row and column derived from the flat row.
void CVCCreateChart::PatchStored(int listIndex, int pageNo, int areaNo, int rowNo, int columnNo)
{
    Q_UNUSED(columnNo)
    if (listIndex != m_core.CurrentTab || pageNo != m_core.CurrentPages[listIndex])
        return;
    const CreateChartPage *page = CurrentPage();
    const CreateChartArea &area = page->Areas[size_t(areaNo)];
    if (areaNo == m_core.SelectedArea) {
        FillPatchRow(rowNo);
        if (m_transform)
            SelectTableRow(rowNo);
    }
    if (area.ColumnCount <= 0 || rowNo >= area.Patches.size())
        return;
    const CreateChartPatch &patch = area.Patches.at(rowNo);
    ChartDefinitionData::PatchColor color;
    color.ID = patch.ID;
    color.Area = m_core.AreaNumberOfSlot(areaNo);
    color.Row = rowNo / area.ColumnCount;
    color.Column = rowNo % area.ColumnCount;
    color.ColorFormat = m_core.ColorFormat;
    for (int k = 0; k < m_core.ValueCount(); ++k)
        color.ColorValue[k] = patch.ColorValue[k];
    emit CurrentView()->SetPatchColor(color);
}

// ---- Copy, paste, transforms, IDs -------------------------------------------------------------------------------

void CVCCreateChart::pushCopyClicked()
{
    int area = 0;
    int row = 0;
    int column = 0;
    if (!ui->graphicsViewOriginal->GetSelectedPatch(&area, &row, &column))
        return;
    if (m_core.CopyPatch(area, row, column))
        emit pushCopied(m_core.CopiedPatch.ID >= 1);
}

// Pastes onto the selected canvas patch as one undoable command; nothing happens if the core plans
// no edit.
void CVCCreateChart::pushPasteClicked()
{
    int area = 0;
    int row = 0;
    int column = 0;
    CreateChartPatchEdit edit;
    if (!ui->graphicsViewOriginal->GetSelectedPatch(&area, &row, &column) ||
        !m_core.PlanPatchPaste(area, row, column, &edit))
        return;
    auto *command = new UndoCommandPatch(edit);
    connect(command, &UndoCommandPatch::SetPatch, this, &CVCCreateChart::SetPatch);
    m_undoStack.push(command);
}

// Works only on the Original tab with a selected area. A bad clipboard line brings a warning, but
// the valid lines are still applied, all in one undo group. The last row pasted is then selected.
void CVCCreateChart::PasteClipboard()
{
    if (m_core.CurrentTab != CreateChartCore::OriginalList || !m_core.SelectedAreaPointer())
        return;
    const int format = m_core.ColorFormat;
    const CreateChartClipboardPaste paste = m_core.PlanClipboardPaste(
        QGuiApplication::clipboard()->text(), m_model->GetColorMinValue(format), m_model->GetColorMaxValue(format));
    if (paste.BadLine)
        CUiPresenter::Current().Warn(this, tr("Pasted Data is the error."));
    if (!paste.Edits.isEmpty()) {
        auto *group = new UndoCommandPatchs(this);
        for (const CreateChartPatchEdit &edit : paste.Edits) {
            auto *command = new UndoCommandPatch(edit);
            connect(command, &UndoCommandPatch::SetPatch, this, &CVCCreateChart::SetPatch);
            group->Add(command);
        }
        m_undoStack.push(group);
    }
    SelectTableRow(paste.LastRow);
}

// Rotating or swapping changes row and column counts, so the tree, table and canvas are all
// rebuilt; row is the table row the core returns for selection.
void CVCCreateChart::AfterTurn(int row)
{
    WritePaperItems();
    WriteAllAreaItems();
    ui->treeLayout->expandAll();
    FitLayoutTree(ui->treeLayout);
    RebuildPatchTable();
    FillPatchTable(true);
    Refresh(false);
    SelectTableRow(row);
    UpdateLayoutButtons();
    UpdateSaveButtons();
}

// m_transform is off while the core moves patches, so per-patch PatchStored calls do not move the
// table selection. Unlike rotate, no AfterTurn follows, and the dialog itself refreshes nothing
// afterwards.
void CVCCreateChart::pushFlipHorizontalClicked()
{
    setCursor(Qt::WaitCursor);
    m_transform = false;
    m_core.FlipRows();
    m_transform = true;
    setCursor(Qt::ArrowCursor);
}

void CVCCreateChart::pushFlipVerticalClicked()
{
    setCursor(Qt::WaitCursor);
    m_transform = false;
    m_core.FlipColumns();
    m_transform = true;
    setCursor(Qt::ArrowCursor);
}

void CVCCreateChart::pushRotateClicked()
{
    setCursor(Qt::WaitCursor);
    m_transform = false;
    const int row = m_core.Rotate();
    m_transform = true;
    AfterTurn(row);
    setCursor(Qt::ArrowCursor);
}

void CVCCreateChart::pushExchangeRowColumnClicked()
{
    setCursor(Qt::WaitCursor);
    m_transform = false;
    const int row = m_core.ExchangeRowColumn();
    m_transform = true;
    AfterTurn(row);
    setCursor(Qt::ArrowCursor);
}

// Runs only after the user answers Yes. columnByColumn comes from the length-ID button. The undo
// stack is cleared afterwards, since recorded commands hold the old IDs.
void CVCCreateChart::AssignIds(bool columnByColumn)
{
    if (CUiPresenter::Current().Ask(this, tr("Do you want to assign ID automatically?"),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) != QMessageBox::Yes)
        return;
    m_core.AssignIds(columnByColumn);
    FillPatchTable(false);
    WriteAllAreaItems();
    Refresh(false);
    UpdateSaveButtons();
    m_undoStack.clear();
}

void CVCCreateChart::pushIDClicked()
{
    AssignIds(false);
}

void CVCCreateChart::pushLengthIDClicked()
{
    AssignIds(true);
}

// ---- Keys, exec, done -------------------------------------------------------------------------------------------

bool CVCCreateChart::eventFilter(QObject *watched, QEvent *event)
{
    QTableWidget *table = ui->tablePatch;
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (watched == table && table->currentRow() >= 0 && table->currentColumn() >= 0) {
            if (key->key() == Qt::Key_Tab) {
                emit table->cellClicked(table->currentRow(), table->currentColumn());
                return true;
            }
            if (key->key() == Qt::Key_Backtab)
                m_keyboardMove = true;
        } else if (m_cellEditor && watched == m_cellEditor) {
            // Escape takes back the cell's edit; only outside a cell does it close the dialog.
            if (key->key() == Qt::Key_Escape) {
                RemoveCellEditor(false);
                table->setFocus();
                return true;
            }
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, key->modifiers());
                QCoreApplication::sendEvent(watched, &tab);
                return true;
            }
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
                m_keyboardMove = true;
        }
    }
    return CVCDialog::eventFilter(watched, event);
}

// Undo, redo and paste shortcuts work only on the Original tab. Undo and redo go through the
// buttons' clicked signals, which drive the stack. Every key still reaches the base class.
void CVCCreateChart::keyPressEvent(QKeyEvent *event)
{
    const bool original = m_core.CurrentTab == CreateChartCore::OriginalList;
    if (event->matches(QKeySequence::Undo)) {
        if (original && m_undoStack.canUndo())
            emit ui->pushOriginalUndo->clicked();
    } else if (event->matches(QKeySequence::Redo)) {
        if (original && m_undoStack.canRedo())
            emit ui->pushOriginalRedo->clicked();
    } else if (event->matches(QKeySequence::Paste)) {
        if (original)
            PasteClipboard();
    }
    CVCDialog::keyPressEvent(event);
}

// Ensures at least one Original page, then builds the table columns. pageCountChanged then shows
// the first page before the dialog runs.
int CVCCreateChart::exec()
{
    if (m_core.PageLists[CreateChartCore::OriginalList].isEmpty())
        AddChartData();
    UpdateLayoutButtons();
    UpdateSaveButtons();
    SetupPatchTable();
    pageCountChanged();
    return CVCDialog::exec();
}

void CVCCreateChart::pushSaveClicked()
{
    // r = 2 makes done update the existing chart instead of creating a new one.
    done(2);
}

// r is 0 for Cancel or close, 1 for Save As (accept) and 2 for Save. When Save As is visible and
// enabled, closing asks first: Yes turns the close into a Save As, No closes, and any other answer
// keeps the dialog. A save with a QR code asks again when the code lies outside the print range or
// overlaps a patch area.
void CVCCreateChart::done(int r)
{
    CUiPresenter &presenter = CUiPresenter::Current();
    if (r == 0 && !m_okButton->isHidden() && m_okButton->isEnabled()) {
        const QMessageBox::StandardButton answer =
            presenter.Ask(this, tr("Do want to save chart definition data?"),
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoButton);
        if (answer == QMessageBox::Yes)
            r = 1;
        else if (answer != QMessageBox::No)
            return;
    }
    if (r != 0 && m_core.Header.Barcode == 1) {
        QString question;
        if (!m_core.BarcodeInPrintRange())
            question = tr("QR Code exists out of a print range.\nDo want to save chart definition data?");
        else if (m_core.BarcodeOverlapsArea())
            question = tr("QR code is overlapped with patch area.\nDo want to save chart definition data?");
        if (!question.isEmpty() && presenter.Ask(this, question) != QMessageBox::Yes)
            return;
    }
    int result = 0;
    // The definition is built from the pages (PagesToDefinition) and released again whatever the
    // model returns. A new chart triggers CheckDesignationChartLimit only when it was created
    // without error.
    if (r == 1 || r == 2) {
        ChartDefinitionDataSheets definition;
        InitChartDefinitionData(&definition);
        m_core.PagesToDefinition(r == 2, &definition);
        if (r == 1) {
            result = m_model->CreateDesignationChart(&definition);
            if (result == 0)
                m_model->CheckDesignationChartLimit();
        } else {
            result = m_model->UpdateDesignationChart(&definition);
        }
        ClearChartDefinitionData(&definition);
    }
    // The result goes to ReportError on every path, with 0 for a close without saving.
    m_model->ReportError(result, 2, false, m_model->GetDocumentWriteFailure(result));
    // A failed save keeps the dialog and its pages, so the user can retry, use the other save or cancel.
    if (result != 0)
        return;
    CVCDialog::done(r);
}
