// Background jobs: the result comes back on the window thread, a cancelled job stops and
// hands nothing back, and the exit path never destroys a job that is still running.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <atomic>
#include <thread>

#include "app/ui/Arranque.h"
#include "common/ui/Hilo.h"

namespace {
struct Registro {
    std::atomic<bool> terminado{false};  // Terminado ran
    std::atomic<bool> liberado{false};   // the object was destroyed
    std::atomic<bool> empezado{false};   // Execute is running
    bool terminadoEnVentana = false;
    int resultado = 0;
};

enum class Modo { Calcula, HastaCancelar, Terco };

class Trabajo : public THilo {
public:
    Trabajo(Registro& r, Modo modo, std::atomic<bool>* soltar = nullptr) : r_(r), modo_(modo), soltar_(soltar) {}
    ~Trabajo() override { r_.liberado.store(true, std::memory_order_release); }

protected:
    void Execute() override {
        r_.empezado.store(true, std::memory_order_release);
        hiloTrabajo_ = QThread::currentThread();
        switch (modo_) {
            case Modo::Calcula:
                valor_ = 6 * 7;
                break;
            case Modo::HastaCancelar:
                // Bounded, so that a broken cancel fails the test instead of hanging it.
                for (int i = 0; i < 5000 && !Cancelado(); ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                break;
            case Modo::Terco:  // deaf to the cancel, like a call into the desktop that will not return
                while (!soltar_->load(std::memory_order_acquire))
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                break;
        }
    }
    void Terminado() override {
        r_.terminadoEnVentana = QThread::currentThread() == QCoreApplication::instance()->thread() &&
                                hiloTrabajo_ != QThread::currentThread();
        r_.resultado = valor_;
        r_.terminado.store(true, std::memory_order_release);
    }

private:
    Registro& r_;
    Modo modo_;
    std::atomic<bool>* soltar_;
    QThread* hiloTrabajo_ = nullptr;
    int valor_ = 0;
};

bool Esperar(const std::atomic<bool>& b, int ms = 5000) {
    return QTest::qWaitFor([&] { return b.load(std::memory_order_acquire); }, ms);
}
}  // namespace

TEST(Trabajos, TheResultOfAJobArrivesOnTheWindowThreadAndTheJobFreesItself) {
    Registro r;
    (new Trabajo(r, Modo::Calcula))->Iniciar();
    ASSERT_TRUE(Esperar(r.liberado));
    EXPECT_TRUE(r.terminado);
    EXPECT_TRUE(r.terminadoEnVentana);
    EXPECT_EQ(r.resultado, 42);
}

TEST(Trabajos, ACancelledJobStopsAndHandsNothingBack) {
    Registro r;
    auto* t = new Trabajo(r, Modo::HastaCancelar);
    t->Iniciar();
    ASSERT_TRUE(Esperar(r.empezado));
    t->Cancelar();
    // Well before its own 5 s bound: the job saw the flag.
    ASSERT_TRUE(Esperar(r.liberado, 2000));
    EXPECT_FALSE(r.terminado);
}

TEST(Trabajos, TheExitPathStopsTheJobsThatListenAndLeavesTheOthersRunning) {
    Registro atento, terco;
    std::atomic<bool> soltar{false};
    (new Trabajo(atento, Modo::HastaCancelar))->Iniciar();
    auto* t = new Trabajo(terco, Modo::Terco, &soltar);
    t->Iniciar();
    ASSERT_TRUE(Esperar(atento.empezado));
    ASSERT_TRUE(Esperar(terco.empezado));

    EXPECT_FALSE(TerminarHilos(std::chrono::milliseconds(100)));
    EXPECT_TRUE(atento.liberado) << "an ended job is freed by the exit path itself";
    EXPECT_FALSE(atento.terminado);
    EXPECT_FALSE(terco.liberado) << "a running thread is never destroyed";
    EXPECT_TRUE(t->isRunning());

    // Should the loop run on, the job left alone still frees itself, and hands nothing back.
    soltar.store(true, std::memory_order_release);
    ASSERT_TRUE(Esperar(terco.liberado));
    EXPECT_FALSE(terco.terminado);
    EXPECT_TRUE(TerminarHilos(std::chrono::milliseconds(100)));
}

TEST(TrabajosDeathTest, TheProgramEndsCleanlyWithAJobThatWillNotStop) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Registro r;
            std::atomic<bool> nunca{false};
            (new Trabajo(r, Modo::Terco, &nunca))->Iniciar();
            while (!r.empezado.load(std::memory_order_acquire))
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::exit(TerminarPrograma(3) + 10);  // TerminarPrograma must not return
        },
        ::testing::ExitedWithCode(3), "");
}
