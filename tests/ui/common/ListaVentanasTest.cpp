#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <vector>

#include "common/ui/ListaVentanas.h"

namespace {
// A window that notes when it goes.
class Anotada : public QWidget {
public:
    Anotada(std::vector<std::string>& diario, const char* nombre, QWidget* padre = nullptr)
        : QWidget(padre), diario_(diario), nombre_(nombre) {}
    ~Anotada() override { diario_.push_back(nombre_); }

private:
    std::vector<std::string>& diario_;
    std::string nombre_;
};
}  // namespace

TEST(ListaVentanas, WindowsGoOnceEachLastMadeFirstChildrenBeforeTheirParentWithTheirNames) {
    std::vector<std::string> diario;
    Anotada *principal = nullptr, *resultados = nullptr, *teclado = nullptr;
    ListaVentanas lista;
    Anotada* hecha = lista.Crear(principal, diario, "principal");
    EXPECT_EQ(hecha, principal);
    lista.Crear(resultados, diario, "resultados", principal);
    lista.Crear(teclado, diario, "teclado", principal);
    ASSERT_EQ(teclado->parentWidget(), principal);
    lista.Destruir();
    EXPECT_EQ(diario, (std::vector<std::string>{"teclado", "resultados", "principal"}));
    EXPECT_EQ(principal, nullptr);
    EXPECT_EQ(resultados, nullptr);
    EXPECT_EQ(teclado, nullptr);

    // A name made twice points at the later window until that one goes.
    Anotada* nombre = nullptr;
    lista.Crear(nombre, diario, "primera");
    Anotada* segunda = lista.Crear(nombre, diario, "segunda");
    EXPECT_EQ(nombre, segunda);
    diario.clear();
    lista.Destruir();
    EXPECT_EQ(diario, (std::vector<std::string>{"segunda", "primera"}));
    EXPECT_EQ(nombre, nullptr);
}
