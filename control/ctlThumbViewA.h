// SPDX-License-Identifier: MIT
#pragma once

#include "control/ThumbViewNotifications.h"
#include "platform/Collection.h"
#include "platform/Export.h"
#include "platform/File.h"
#include "platform/ListView.h"
#include "platform/Picture.h"
#include "platform/Services.h"

#include <QPixmap>
#include <QVariant>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>

namespace vk {
class ControlBehaviours;
class ControlEvents;
class ControlServices;
class AutomationError;
class PropertyBag;
class PropertyNotifier;
struct ConstituentParts;
struct ControlState;
} // namespace vk

/// The thumbnail browser control. A host embeds it, names a folder in Path, and follows and
/// steers it through its properties, methods and events. Every event is a synchronous signal
/// whose arguments are references: a host connected directly may assign to them, and the
/// control goes on with what the handler left. A handler may also destroy the control; the
/// call that raised the event then returns at once. Errors of public calls are thrown as
/// vk::AutomationError and raised as errorOccurred; with setErrorsBySignalOnly(true) only the
/// signal reports them. The property change signals, the events' value-typed twins and
/// errorOccurred are declared in vk::ThumbViewNotifications.
class VUEKIT07_EXPORT ctlThumbViewA : public vk::ThumbViewNotifications {
    Q_OBJECT
    // A form editor offers the stored settings that it can edit (TabHeight, an Integer, is
    // declared int, the integer type form editors edit); the free Variant values, the scan's
    // results and the list views are for code only.
    Q_PROPERTY(QString Path READ Path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(QVariant Value READ Value WRITE setValue NOTIFY valueChanged DESIGNABLE false)
    Q_PROPERTY(QVariant Parameter1 READ Parameter1 WRITE setParameter1 NOTIFY parameter1Changed DESIGNABLE false)
    Q_PROPERTY(QVariant Parameter2 READ Parameter2 WRITE setParameter2 NOTIFY parameter2Changed DESIGNABLE false)
    Q_PROPERTY(QVariant Count READ Count WRITE setCount NOTIFY countChanged DESIGNABLE false)
    Q_PROPERTY(QVariant Pages READ Pages WRITE setPages NOTIFY pagesChanged DESIGNABLE false)
    Q_PROPERTY(bool Sounds READ Sounds WRITE setSounds NOTIFY soundsChanged)
    Q_PROPERTY(bool HoverSelection READ HoverSelection WRITE setHoverSelection NOTIFY hoverSelectionChanged)
    Q_PROPERTY(bool TabFiles READ TabFiles WRITE setTabFiles NOTIFY tabFilesChanged)
    Q_PROPERTY(bool TabBasket READ TabBasket WRITE setTabBasket NOTIFY tabBasketChanged)
    Q_PROPERTY(bool TabBookmarks READ TabBookmarks WRITE setTabBookmarks NOTIFY tabBookmarksChanged)
    Q_PROPERTY(bool MenuThumbnail READ MenuThumbnail WRITE setMenuThumbnail NOTIFY menuThumbnailChanged)
    Q_PROPERTY(bool Zoom READ Zoom WRITE setZoom NOTIFY zoomChanged)
    Q_PROPERTY(QString TabThumbnailsCaption READ TabThumbnailsCaption WRITE setTabThumbnailsCaption
                   NOTIFY tabThumbnailsCaptionChanged)
    Q_PROPERTY(QString TabFilesCaption READ TabFilesCaption WRITE setTabFilesCaption NOTIFY tabFilesCaptionChanged)
    Q_PROPERTY(QString TabBasketCaption READ TabBasketCaption WRITE setTabBasketCaption NOTIFY tabBasketCaptionChanged)
    Q_PROPERTY(QString TabBookmarksCaption READ TabBookmarksCaption WRITE setTabBookmarksCaption
                   NOTIFY tabBookmarksCaptionChanged)
    Q_PROPERTY(vk::ListView* FilesListviewObject READ FilesListviewObject CONSTANT DESIGNABLE false)
    Q_PROPERTY(vk::ListView* BasketListviewObject READ BasketListviewObject CONSTANT DESIGNABLE false)
    Q_PROPERTY(vk::ListView* BookmarksListviewObject READ BookmarksListviewObject CONSTANT DESIGNABLE false)
    Q_PROPERTY(int TabHeight READ TabHeight WRITE setTabHeight NOTIFY tabHeightChanged)
    Q_PROPERTY(bool SlideShowMode READ SlideShowMode WRITE setSlideShowMode NOTIFY slideShowModeChanged)

public:
    /// The name the class is registered under, for hosts that create controls by name.
    static constexpr const char* ClassName = "VUEKIT07.ctlThumbViewA";
    /// The picture a host shows for the control in its palette of controls.
    static QPixmap toolboxPicture();

    /// With the desktop's own dialogs, menus, pointer, shell and sound.
    explicit ctlThumbViewA(QWidget* parent = nullptr);
    /// With the given services; any left empty are the desktop's own.
    explicit ctlThumbViewA(const vk::Services& services, QWidget* parent = nullptr);
    ~ctlThumbViewA() override;

    /// The design size, which the control also has when it is made.
    QSize sizeHint() const override;
    /// The least size that shows every part: the parts keep their places whatever the size,
    /// so a smaller control shows only what fits and a larger one has white surface to their
    /// right and below.
    QSize minimumSizeHint() const override;

    /// \name Property accessors
    /// A let stores what it is given and announces the key through PropertyChanged.
    /// @{
    QString Path() const;
    void setPath(const QString& value); ///< also rescans; returns when the first page is shown
    QVariant Value() const;
    void setValue(const QVariant& value);
    QVariant Parameter1() const;
    void setParameter1(const QVariant& value);
    QVariant Parameter2() const;
    void setParameter2(const QVariant& value);
    QVariant Count() const;             ///< a Long
    void setCount(const QVariant& value); ///< converted to Long; not announced
    QVariant Pages() const;
    void setPages(const QVariant& value);
    bool Sounds() const;
    void setSounds(bool value);
    bool HoverSelection() const;
    void setHoverSelection(bool value);
    bool TabFiles() const;
    void setTabFiles(bool value);
    bool TabBasket() const;
    void setTabBasket(bool value);
    bool TabBookmarks() const;
    void setTabBookmarks(bool value);
    bool MenuThumbnail() const;
    void setMenuThumbnail(bool value);
    bool Zoom() const;
    void setZoom(bool value);
    QString TabThumbnailsCaption() const;
    void setTabThumbnailsCaption(const QString& value);
    QString TabFilesCaption() const;
    void setTabFilesCaption(const QString& value);
    QString TabBasketCaption() const;
    void setTabBasketCaption(const QString& value);
    QString TabBookmarksCaption() const;
    void setTabBookmarksCaption(const QString& value);
    vk::ListView* FilesListviewObject() const;
    vk::ListView* BasketListviewObject() const;
    vk::ListView* BookmarksListviewObject() const;
    qint16 TabHeight() const;
    void setTabHeight(qint16 value);
    bool SlideShowMode() const;
    void setSlideShowMode(bool value);
    /// @}

    /// \name Methods
    /// @{
    /// Shows page lPage and gives cell lThumb the focus; lPage comes back as the page shown.
    Q_INVOKABLE QVariant GoToThumbNail(qint32& lPage, qint32 lThumb);
    /// The same for a page given as a value, whose shown page nobody reads.
    QVariant GoToThumbNail(qint32&& lPage, qint32 lThumb);
    Q_INVOKABLE void BookmarksClear();
    Q_INVOKABLE void GetPathAndDisplay();
    Q_INVOKABLE void ProcessingCancel();
    Q_INVOKABLE void Clear();
    Q_INVOKABLE QVariant ShowAboutBoxProc();
    Q_INVOKABLE void BasketClear();
    Q_INVOKABLE void BasketRemoveItem();
    Q_INVOKABLE vk::CollectionPtr UserMenuItems(const QString& sCaption, const QString& sKey);
    Q_INVOKABLE vk::FilePtr GetFileFromPicArray(qint32 lTag);
    Q_INVOKABLE void ToolTipCreate(const QString& sText = {}, const QString& sTitle = {}, qint32 lStyle = 1,
                                   bool bCentered = false, quint32 lBackColor = 0x80000018u,
                                   quint32 lForeColor = 0x80000017u);
    Q_INVOKABLE void ToolTipDestroy();
    /// @}

    /// The host's property store: exactly one of the first two runs before the first showing.
    void InitProperties();
    void ReadProperties(const vk::PropertyBag& store);
    void WriteProperties(vk::PropertyBag& store) const;

    /// Whether errors are reported only by errorOccurred: then no public call, setProperty or
    /// invokeMethod throws, and the settings' errors show no message box. A call that fails
    /// returns what it returns when nothing is found (an empty QVariant, pointer or collection).
    /// Starts as vk::ThumbnailSettings::errorsBySignalOnly.
    void setErrorsBySignalOnly(bool bySignalOnly) { m_errorsBySignalOnly = bySignalOnly; }
    bool errorsBySignalOnly() const { return m_errorsBySignalOnly; }

    /// While a form editor designs the control, a let of Path only stores the folder: editing
    /// a form reads no folder and raises no error. The methods still work.
    void setDesignMode(bool designing) { m_designMode = designing; }
    bool designMode() const { return m_designMode; }

    /// \cond internal
    // The behaviours with their state record and parts, for the control's own code and its
    // tests; left out of the reference.
    vk::ControlBehaviours& behaviours() { return *m_behaviours; }
    /// \endcond

signals:
    /// Announces that a stored setting changed, so that the host saves the instance.
    void PropertyChanged(const QString& propertyName);

    /// \name Events
    /// Raised synchronously; every argument is a reference that a handler connected directly
    /// may assign to (docs/host-guide.md says what each assignment does).
    /// @{
    void OnThumbNailClick();
    void OnThumbNailDoubleClick();
    void OnThumbNailGotGocus(vk::FilePtr& PictureFile);
    void OnThumbNailLostGocus(vk::FilePtr& PictureFile);
    void OnThumbNailMouseDown(short& Index, short& Button, short& Shift, float& x, float& y, vk::FilePtr& PictureFile,
                              qint32& CurrentThumb, qint32& CurrentThumbTag);
    void OnThumbNailMouseMove(short& Index, short& Button, short& Shift, float& x, float& y, vk::FilePtr& PictureFile,
                              qint32& CurrentThumb, qint32& CurrentThumbTag);
    void OnThumbNailMouseUp(short& Index, short& Button, short& Shift, float& x, float& y, vk::FilePtr& PictureFile,
                            qint32& CurrentThumb, qint32& CurrentThumbTag);
    void OnThumbNailKeyDown(short& Index, short& KeyCode, short& Shift, vk::FilePtr& PictureFile, qint32& CurrentThumb,
                            qint32& CurrentThumbTag);
    void OnThumbNailKeyPress(short& Index, short& KeyAscii, vk::FilePtr& PictureFile, qint32& CurrentThumb,
                             qint32& CurrentThumbTag);
    void OnThumbNailKeyUp(short& Index, short& KeyCode, short& Shift, vk::FilePtr& PictureFile, qint32& CurrentThumb,
                          qint32& CurrentThumbTag);
    void SelectedThumbNailImage(vk::Picture& ThumbImage);
    void OnPageSelection(qint32& lPageNumber);
    void BeforProcessing();
    void WhileProcessing(vk::FilePtr& PictureFile);
    void AfterProcessing();
    void AddToBasket(vk::FilePtr& PictureFile);
    void RemoveFromBasket(vk::FilePtr& PictureFile);
    void AddToBookmarks(vk::FilePtr& PictureFile);
    void RemoveFromBookmarks(vk::FilePtr& PictureFile);
    void UserMenuItemClick(QString& sCaption, QString& sKey, vk::FilePtr& PictureFile);
    void KeyDown(short& KeyCode, short& Shift);
    void KeyPress(short& KeyAscii);
    void KeyUp(short& KeyCode, short& Shift);
    void MouseDown(short& Button, short& Shift, float& x, float& y);
    void MouseMove(short& Button, short& Shift, float& x, float& y);
    void MouseUp(short& Button, short& Shift, float& x, float& y);
    /// @}

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void announce(const char* key);
    template <typename T, typename V> void store(T& field, const V& value, const char* key)
    {
        field = value;
        announceLet(key);
    }
    void announceLet(const char* key);
    // Where the error of a public call goes: as the host chose, or (in a form's setup) only to
    // errorOccurred once the event loop turns.
    enum class ErrorRoute { AsChosen, LaterSignal };
    template <typename Call>
    void hostCall(const char* source, Call&& call, ErrorRoute route = ErrorRoute::AsChosen) const;
    void reportError(int number, const QString& description, const char* source) const;
    void reportLater(const vk::AutomationError& error, const char* source) const;
    std::function<void(const vk::AutomationError&)> settingsErrors(const char* source) const;
    bool isOwnBackground(const QMouseEvent* event) const;

    // Made in this order and gone in the reverse one: the behaviours first, the services last.
    std::unique_ptr<vk::ControlServices> m_services;
    std::unique_ptr<vk::ControlState> m_state;
    std::unique_ptr<vk::ConstituentParts> m_parts;
    std::unique_ptr<vk::PropertyNotifier> m_notifier;
    std::unique_ptr<vk::ControlEvents> m_events;
    std::unique_ptr<vk::ControlBehaviours> m_behaviours;
    bool m_designMode = false;
    bool m_errorsBySignalOnly = false;
    // Made by the constructor that form builders use, and neither shown nor past a turn of the
    // event loop since: a form is being set up, and an error of a Path let must not escape it.
    bool m_formSetup = false;
    // The error last raised as errorOccurred, so that one passing out through nested calls is
    // raised once.
    mutable std::exception_ptr m_reportedError;
};
