// The title band: the menu words, the links, the clock, hover effects and window dragging;
// and the frames of the explanation area and the footer.
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include "app/DisenoVentana.h"
#include "app/ui/TForm1.h"
#include "common/Fechas.h"
#include "common/Version.h"
#include "common/ui/ColoresQt.h"
#include "common/ui/Fuentes.h"
#include "common/ui/Marcos.h"
#include "platform/ui/TextoQt.h"
#include "platform/ui/Ventanas.h"
#include "ui_TForm1.h"

namespace {
// CajaDe and Poner carry a widget's geometry into the plain boxes that the layout function works
// on, and back again. Both use coordinates relative to the widget's parent.
Caja CajaDe(const QWidget* w) { return {w->x(), w->y(), w->width(), w->height()}; }
void Poner(QWidget* w, const Caja& c) { w->setGeometry(c.x, c.y, c.w, c.h); }

constexpr int BordeTitulo = 10;
// The frame is inset by half of this value and the text by all of it, so 10 pixels remain between
// the two.
constexpr int BordeExplica = 20;
}  // namespace

// Texts and fonts are set first, then the labels are fitted to them, and only then are positions
// worked out, because the positions use the fitted sizes. The menu actions and menus must already
// exist, since the click handlers copy their pointers here.
void TForm1::PrepararTitulo() {
    Ui::TForm1& u = *ui;
    u.ShapeTitulo->PonerImagen(QStringLiteral(":/pictures/ventana/banda.svg"));
    u.ImgFranja->PonerImagen(QStringLiteral(":/pictures/ventana/franja.svg"));
    u.imgBotoncito->PonerImagen(QStringLiteral(":/pictures/ventana/botoncito.svg"));
    u.imgIcono->PonerImagen(QStringLiteral(":/pictures/ventana/icono.svg"));
    u.banner->PonerImagen(QStringLiteral(":/pictures/ventana/banner.svg"));
    u.ImageLogoFondo->PonerImagen(QStringLiteral(":/pictures/ventana/logo.svg"));
    u.ImageLogo->PonerImagen(QStringLiteral(":/pictures/ventana/icono.svg"));
    u.LogoAcademia->PonerImagen(QStringLiteral(":/pictures/ventana/logo.svg"));

    const QString version = aQString(VersionPrograma);
    const QString sitio = aQString(SitioWeb);
    const QString correo = aQString(CorreoAutor);
    u.LabelVer->setText(version);
    u.LabelVer2->setText(version);
    for (QLabel* l : {u.LabelWeb, u.LabelWeb1, u.LabelWeb2, u.LabelDirCabecera}) l->setText(sitio);
    for (QLabel* l : {u.LabelCorreo, u.LabelCorreo1, u.LabelCorreo2}) l->setText(correo);
    for (QWidget* w : std::initializer_list<QWidget*>{u.LabelVer2, u.LabelTecluma, u.imgIcono, u.ImageLogo, u.banner,
                                                      u.LabelDirCabecera})
        w->setToolTip(sitio);

    const QColor blanco(Qt::white);
    for (QLabel* l : {u.LabelMnuUsuarios, u.LabelmnuLecciones, u.LabelmnuExamenes, u.LabelmnuJuegos, u.LabelmnuOpciones,
                      u.LabelmnuAyuda, u.LabelmnuPausa}) {
        l->setFont(Fuente("Arial", 15, true));
        PonerColor(l, QPalette::WindowText, blanco);
    }
    u.LabelCerrar->setFont(Fuente("Arial", 24));
    u.LabelMinimizar->setFont(Fuente("Arial", 24));
    u.LabelTecluma->setFont(Fuente("Courier New", 16));
    u.LabelVer2->setFont(Fuente("Arial", 12));
    u.LabelDirCabecera->setFont(Fuente("Courier New", 16));
    u.LabelDirCabecera->setAlignment(Qt::AlignCenter);
    u.LabelSuscribirse->setFont(Fuente("Arial", 19));
    u.LabelIniciarSesion->setFont(Fuente("Arial", 19));
    u.LabelSeparador->setFont(Fuente("Arial", 27));
    u.LabelFecha->setFont(Fuente("Arial", 19));
    u.LabelReloj->setFont(Fuente("Arial", 16));
    for (QLabel* l : {u.LabelCerrar, u.LabelMinimizar, u.LabelTecluma, u.LabelVer2, u.LabelDirCabecera,
                      u.LabelSuscribirse, u.LabelIniciarSesion, u.LabelSeparador, u.LabelFecha, u.LabelReloj})
        PonerColor(l, QPalette::WindowText, blanco);
    // The search takes in the whole subtree of the panel. It has to come after every text and font
    // of the band is set, or the widths that the layout reads later would be stale.
    for (QLabel* l : u.PanelTitulo->findChildren<QLabel*>()) l->adjustSize();
    // The close and minimise marks keep their width when they turn bold.
    for (QLabel* l : {u.LabelCerrar, u.LabelMinimizar}) {
        l->setAlignment(Qt::AlignCenter);
        // The extra 4 pixels are added after adjustSize, which would take them away again if it
        // were called later on these two labels.
        l->resize(l->width() + 4, l->height());
    }
    u.LabelTecluma->move(52, 0);
    u.LabelVer2->move(u.LabelTecluma->geometry().right() + 7, 0);
    u.LabelSuscribirse->move(24, 0);
    u.LabelCerrar->move(0, BordeTitulo);
    u.LabelMinimizar->move(0, BordeTitulo);

    u.LabelExplica->setFont(Fuente("Arial", 15));
    PonerColor(u.LabelExplica, QPalette::WindowText, blanco);
    u.LabelExplica->setContentsMargins(4, 2, 4, 2);
    u.ShapeExplica->Poner(ColorQt(0x9c6100), ColorQt(0x800000), 14);

    const QFont pie = Fuente("Arial", 11, true);
    for (QLabel* l : {u.LabelWeb1, u.LabelWeb2, u.LabelCorreo1, u.LabelCorreo2}) {
        l->setFont(pie);
        l->adjustSize();
    }
    PonerColor(u.LabelWeb1, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    PonerColor(u.LabelCorreo1, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    PonerColor(u.LabelWeb2, QPalette::WindowText, blanco);
    PonerColor(u.LabelCorreo2, QPalette::WindowText, blanco);

    // The hidden strips and banner of the spare header.
    QWidget* cabecera = u.PanelPropagandistaNuevo;
    // The strips below fill this size exactly: 217 + 596 = 813 across, and 24 + 56 + 24 = 104
    // down.
    cabecera->resize(813, 104);
    const struct {
        const char* nombre;
        QRect caja;
        ColorBGR desde, hasta;
    } franjas[] = {{"PBSI", {0, 0, 217, 24}, 0xd9934c, 0xf5ddcb},
                   {"PBSD", {217, 0, 596, 24}, 0xf5ddcb, 0xd9934c},
                   {"PaintBox7", {0, 24, 813, 56}, 0xce6c0a, 0xffffff},
                   {"PBII", {0, 80, 217, 24}, 0x9c3000, 0xbd795a},
                   {"PBID", {217, 80, 596, 24}, 0xbd795a, 0x9c3000}};
    // The header owns the strips as its children. Each one is lowered so that the labels and the
    // logo of the header stay in front of it.
    for (const auto& fr : franjas) {
        auto* d = new TDegradado(fr.desde, fr.hasta, cabecera);
        d->setObjectName(QString::fromUtf8(fr.nombre));
        d->setGeometry(fr.caja);
        d->lower();
    }
    // PanelPropagandistaNuevoResize fits only the site and mail labels again. The captions to
    // their left must get their final width here, because that width decides where they are put.
    for (QLabel* l : {u.LabelPWeb, u.LabelWeb, u.LabelPCorreo, u.LabelCorreo, u.LabelVer}) l->adjustSize();
    u.LabelWeb->move(0, 30);
    u.LabelCorreo->move(0, 52);
    // The logo ends 4 pixels above y = 80, where the two lower strips begin. Only the height
    // matters here: the resize handler sets x later and keeps y.
    u.ImageLogo->move(0, 80 - u.ImageLogo->height() - 4);

    // Clickable controls. A pop-up menu or the pause message takes the mouse: the word that
    // opened it keeps its picture until it closes.
    auto pausa = [this] {
        FijarBotoncito(ui->LabelmnuPausa);
        mnuPausaClick();
        SoltarBotoncito();
    };
    const std::pair<QLabel*, QMenu*> palabras[] = {
        {u.LabelMnuUsuarios, mnuUsuario}, {u.LabelmnuLecciones, mnuLecciones}, {u.LabelmnuExamenes, mnuExamenes},
        {u.LabelmnuJuegos, mnuJuegos},    {u.LabelmnuOpciones, mnuOpciones},   {u.LabelmnuAyuda, mnuAyuda}};
    for (const auto& [etiqueta, menu] : palabras) {
        // The pointers are copied into the handler, which runs long after this loop has ended. The
        // word is marked before its menu is shown, so the picture is in place while the menu is
        // up.
        AlClic(etiqueta, [this, etiqueta = etiqueta, menu = menu] {
            FijarBotoncito(etiqueta);
            MostrarMenuEtiqueta(menu, etiqueta);
            // A menu without a visible item does not open.
            if (!menu->isVisible()) SoltarBotoncito();
        });
        // This releases the word however an open menu closes, by a choice, by Escape or by a click
        // elsewhere. A menu that never opened sends no such signal, hence the test in the click
        // handler.
        connect(menu, &QMenu::aboutToHide, this, &TForm1::SoltarBotoncito);
    }
    AlClic(u.LabelmnuPausa, pausa);
    AlClic(u.LabelCerrar, [this] { mnuSalirClick(); });
    AlClic(u.LabelMinimizar, [this] { LabelMinimizarClick(); });
    for (QWidget* w : std::initializer_list<QWidget*>{u.LabelWeb1, u.LabelWeb2, u.LabelTecluma, u.LabelVer2, u.imgIcono,
                                                      u.ImageLogoFondo, u.banner, u.LabelDirCabecera,
                                                      u.LabelCabeceraExplica, u.LabelPieExplica})
        AlClic(w, [this] { LabelWeb1Click(); });
    AlClic(u.ImageLogo, [this] { ImageLogoClick(); });
    AlClic(u.LabelCorreo1, [this] { LabelCorreo1Click(); });
    u.LabelCorreo2->setCursor(CursorMano());
    AlClic(u.LabelSuscribirse, [this] { LabelSuscribirseClick(); });
    AlClic(u.LabelIniciarSesion, [this] { LabelIniciarSesionClick(); });
    // Qt sends the hover events that eventFilter waits for to widgets with this attribute. A label
    // added here must also be registered with AlClic, and Resaltar must know its look: any label
    // it does not single out is treated as a menu word.
    for (QLabel* l : {u.LabelCerrar, u.LabelMinimizar, u.LabelMnuUsuarios, u.LabelmnuLecciones, u.LabelmnuExamenes,
                      u.LabelmnuJuegos, u.LabelmnuOpciones, u.LabelmnuAyuda, u.LabelmnuPausa, u.LabelSuscribirse,
                      u.LabelIniciarSesion})
        l->setAttribute(Qt::WA_Hover);

    // Plain surfaces drag the window.
    arrastre_ = new ArrastreVentana(this);
    // None of these widgets has a click handler, so a press on them can start a drag without
    // competing with an action.
    for (QWidget* w :
         std::initializer_list<QWidget*>{u.PanelTitulo, u.ShapeTitulo, u.ImgFranja, u.LabelReloj, u.LabelFecha,
                                         u.PanelExplica, u.ShapeExplica, u.LabelExplica, u.PanelInferior, u.Cuerpo})
        arrastre_->Vigilar(w);

    // The panels are watched for their resize events, which eventFilter turns into a new layout of
    // their contents.
    for (QWidget* w :
         std::initializer_list<QWidget*>{u.PanelTitulo, u.PanelExplica, u.PanelInferior, u.PanelPropagandistaNuevo})
        w->installEventFilter(this);

    // The labels show only hours and minutes, but a tick each second keeps them at most about a
    // second behind the real change of minute. The direct call at the end fills them before the
    // first tick.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1->start();
    Timer1Timer();
}

// There is one handler for each widget: a second call for the same widget replaces the first
// handler. The widget gets the hand cursor, and its mouse events pass through eventFilter, which
// looks the handler up in clics_.
void TForm1::AlClic(QWidget* w, std::function<void()> f) {
    w->setCursor(CursorMano());
    w->installEventFilter(this);
    clics_.insert(w, std::move(f));
}

namespace {
// The shadowed links look pressed when their two labels swap colours.
void CambiarColores(QLabel* a, QLabel* b) {
    // The first palette is copied before it is overwritten. With a grey and a white label, one
    // call makes them white and grey, and a second call brings the first state back.
    const QPalette p = a->palette();
    a->setPalette(b->palette());
    b->setPalette(p);
}
}  // namespace

// One filter serves the clickable widgets and the resized panels, so each branch checks which
// object the event belongs to. Except for a handled click, events go on to their widget.
bool TForm1::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
        case QEvent::MouseButtonPress:
            // The web link swaps on press and back on release; the mail link on every press.
            if (o == ui->LabelWeb1) CambiarColores(ui->LabelWeb1, ui->LabelWeb2);
            if (o == ui->LabelCorreo1) CambiarColores(ui->LabelCorreo1, ui->LabelCorreo2);
            break;
        case QEvent::MouseButtonRelease: {
            if (o == ui->LabelWeb1) CambiarColores(ui->LabelWeb1, ui->LabelWeb2);
            auto it = clics_.find(o);
            auto* m = static_cast<QMouseEvent*>(e);
            auto* w = static_cast<QWidget*>(o);
            // An action needs the left button and a release inside the widget. Qt sends the
            // release to the widget that was pressed, so moving the pointer off it before letting
            // go cancels the click.
            if (it != clics_.end() && m->button() == Qt::LeftButton && w->rect().contains(m->position().toPoint())) {
                const auto f = it.value();  // the handler may replace the table's entry
                f();
                return true;
            }
            break;
        }
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
            if (auto* l = qobject_cast<QLabel*>(o); l && clics_.contains(o))
                Resaltar(l, e->type() == QEvent::HoverEnter);
            break;
        case QEvent::Resize:
            // The widget already has its new size when this event arrives, so the handlers can
            // read width and height from the panel itself.
            if (o == ui->PanelTitulo) PanelTituloResize();
            if (o == ui->PanelExplica) PanelExplicaResize();
            if (o == ui->PanelInferior) PanelInferiorResize();
            if (o == ui->PanelPropagandistaNuevo) PanelPropagandistaNuevoResize();
            break;
        default:
            break;
    }
    return QWidget::eventFilter(o, e);
}

// The look depends on the kind of label: bold for the window marks, an underline for the session
// links, and the button picture behind a menu word.
void TForm1::Resaltar(QLabel* l, bool dentro) {
    Ui::TForm1& u = *ui;
    if (l == u.LabelCerrar || l == u.LabelMinimizar) {
        QFont f = l->font();
        f.setBold(dentro);
        l->setFont(f);
        return;
    }
    if (l == u.LabelSuscribirse || l == u.LabelIniciarSesion) {
        QFont f = l->font();
        f.setUnderline(dentro);
        l->setFont(f);
        return;
    }
    // While a word holds the picture, hovering over other words neither moves it nor hides it.
    if (palabraAbierta_) return;
    if (dentro) {
        // The picture sticks out 7 pixels on each side: a word at x = 100 with width 60 gets a
        // picture at x = 93 with width 74. The label's own coordinates are used, so both must
        // share a parent.
        u.imgBotoncito->setGeometry(l->x() - 7, l->y() - 5, l->width() + 14, u.imgBotoncito->height());
        u.imgBotoncito->show();
    } else {
        u.imgBotoncito->hide();
    }
}

void TForm1::FijarBotoncito(QLabel* palabra) {
    // The hold is cleared first because Resaltar returns early while one is set, and the picture
    // would then stay at the previous word. It is set again only once the picture has moved.
    palabraAbierta_ = nullptr;
    Resaltar(palabra, true);
    palabraAbierta_ = palabra;
}

// Calling this with no word held does no harm. If the pointer is still over the word, the picture
// comes back only with the next hover event.
void TForm1::SoltarBotoncito() {
    palabraAbierta_ = nullptr;
    ui->imgBotoncito->hide();
}

void TForm1::LabelMinimizarClick() { showMinimized(); }

// The current boxes are copied into a plain structure, the free function of the same name
// rearranges them, and the results are written back. The clock is refreshed first so that its
// labels have their true widths. That call may come back here if a width changed, but the nested
// refresh then normally finds equal sizes and the recursion ends.
void TForm1::PanelTituloResize() {
    Ui::TForm1& u = *ui;
    Timer1Timer();
    DisenoTitulo d;
    d.anchoPanel = u.PanelTitulo->width();
    d.altoPanel = u.PanelTitulo->height();
    d.borde = BordeTitulo;
    d.grosorLapiz = 1;
    QWidget* const controles[] = {u.LabelCerrar,    u.LabelMinimizar,     u.LabelmnuPausa, u.ImgFranja,
                                  u.LabelTecluma,   u.LabelVer2,          u.imgIcono,      u.LabelSuscribirse,
                                  u.LabelSeparador, u.LabelIniciarSesion, u.LabelFecha,    u.LabelReloj,
                                  u.banner,         u.LabelDirCabecera};
    // This list must keep the same order and length as the one above, since the index alone pairs
    // a widget with its box. A control added to one list only would shift or overrun the other.
    Caja* const cajas[] = {&d.LabelCerrar,    &d.LabelMinimizar,     &d.LabelmnuPausa, &d.ImgFranja,
                           &d.LabelTecluma,   &d.LabelVer2,          &d.imgIcono,      &d.LabelSuscribirse,
                           &d.LabelSeparador, &d.LabelIniciarSesion, &d.LabelFecha,    &d.LabelReloj,
                           &d.banner,         &d.LabelDirCabecera};
    QWidget* const menus[] = {u.LabelMnuUsuarios, u.LabelmnuLecciones, u.LabelmnuExamenes,
                              u.LabelmnuJuegos,   u.LabelmnuOpciones,  u.LabelmnuAyuda};
    for (std::size_t i = 0; i < std::size(controles); ++i) *cajas[i] = CajaDe(controles[i]);
    for (std::size_t i = 0; i < std::size(menus); ++i) d.Menus[i] = CajaDe(menus[i]);

    ::PanelTituloResize(d);

    // The background is only written, never read: its box comes entirely from the layout.
    Poner(u.ShapeTitulo, d.ShapeTitulo);
    for (std::size_t i = 0; i < std::size(controles); ++i) Poner(controles[i], *cajas[i]);
    for (std::size_t i = 0; i < std::size(menus); ++i) Poner(menus[i], d.Menus[i]);
}

void TForm1::Timer1Timer() {
    const Momento ahora = RelojDelSistema().Ahora();
    QLabel* reloj = ui->LabelReloj;
    QLabel* fecha = ui->LabelFecha;
    // The sizes are taken before the new text is set, so that the band is laid out again only when
    // a label really changed size and not at every tick.
    const QSize antes[] = {reloj->size(), fecha->size()};
    reloj->setText(aQString(FormatearFecha("HH:NN", ahora)));
    fecha->setText(aQString(FormatearFecha("d mmmm", ahora)));
    reloj->adjustSize();
    fecha->adjustSize();
    // A new month's name may change the date's width: place both labels again.
    if ((reloj->size() != antes[0] || fecha->size() != antes[1]) && ui->PanelTitulo->width() > 0 &&
        antes[1].width() > 0)
        PanelTituloResize();
}

void TForm1::PanelExplicaResize() {
    Ui::TForm1& u = *ui;
    const int b = BordeExplica;
    const QSize t = u.PanelExplica->size();
    // In a panel of 800 by 400 the frame starts at 10, 10 and measures 780 by 380, and the text
    // starts at 20, 20 and measures 760 by 360.
    const QRect marco(b / 2, b / 2, t.width() - b, t.height() - b);
    u.ShapeExplica->setGeometry(marco);
    u.LabelExplica->setGeometry(b, b, t.width() - 2 * b, t.height() - 2 * b);
    TImagen* logo = u.ImageLogoFondo;
    // QRect::right() and bottom() give the last pixel inside, so 1 is added to get the true edge.
    // With a frame ending at 790, the logo ends at 770.
    logo->move(marco.right() + 1 - 20 - logo->width(), marco.bottom() + 1 - u.LabelReloj->height() - logo->height());
    u.LogoAcademia->move(logo->x() + (logo->width() - u.LogoAcademia->width()) / 2,
                         logo->y() - u.LogoAcademia->height());
    u.LabelPieExplica->move(u.LabelPieExplica->x(), marco.bottom() + 1 - 10 - u.LabelPieExplica->height());
    // The logo sits behind the text, which must stay readable over it.
    logo->stackUnder(u.LabelExplica);
    // The text box has just changed, so the font size that fitted before may now be too large or
    // needlessly small.
    EncajarExplicacion();
}

void TForm1::PonerExplicacion(const QString& texto) {
    ui->LabelExplica->setText(texto);
    EncajarExplicacion();
}

// The search starts from the normal size each time, so a short text after a long one gets large
// letters again. Sizes 15 down to 11 are measured; if none fits, 10 is used without measuring, and
// a very long text can still overflow.
void TForm1::EncajarExplicacion() {
    QLabel* l = ui->LabelExplica;
    const QRect caja = l->contentsRect();
    // Before the panel has a real size there is nothing to fit. The resize handler calls this
    // again once it has.
    if (caja.width() <= 0 || caja.height() <= 0) return;
    constexpr int Normal = 15, Menor = 10;
    int px = Normal;
    for (; px > Menor; --px) {
        const QFontMetrics m(Fuente("Arial", px));
        if (m.boundingRect(caja, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, l->text()).height() <= caja.height())
            break;
    }
    if (l->font().pixelSize() != px) l->setFont(Fuente("Arial", px));
}

// Each link is two labels with the same text and font, hence the same width. The white one lies 2
// pixels to the left and 1 above the grey one, which looks like its shadow. With a panel of 800
// and a label of 100, the web pair goes to x = 680 and 678, the mail pair to 350 and 348.
void TForm1::PanelInferiorResize() {
    Ui::TForm1& u = *ui;
    const int a = u.PanelInferior->width();
    u.LabelWeb1->move(a - u.LabelWeb1->width() - 20, 1);
    u.LabelWeb2->move(a - u.LabelWeb2->width() - 22, 0);
    u.LabelCorreo1->move((a - u.LabelCorreo1->width()) / 2, 1);
    u.LabelCorreo2->move((a - u.LabelCorreo2->width()) / 2 - 2, 0);
}

// Only x is computed; the heights set in PrepararTitulo are kept. The site and mail labels are
// moved to the right edge first, because their captions are then placed against their left sides.
void TForm1::PanelPropagandistaNuevoResize() {
    Ui::TForm1& u = *ui;
    const int a = u.PanelPropagandistaNuevo->width();
    for (QLabel* l : {u.LabelWeb, u.LabelCorreo}) l->adjustSize();
    u.ImageLogo->move(a - u.ImageLogo->width() - 20, u.ImageLogo->y());
    u.LabelWeb->move(a - u.LabelWeb->width() - 20, u.LabelWeb->y());
    u.LabelCorreo->move(a - u.LabelCorreo->width() - 20, u.LabelCorreo->y());
    u.LabelPWeb->move(u.LabelWeb->x() - u.LabelPWeb->width(), u.LabelWeb->y());
    u.LabelPCorreo->move(u.LabelCorreo->x() - u.LabelPCorreo->width(), u.LabelCorreo->y());
}
