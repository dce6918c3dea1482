#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <atomic>

#include "common/ui/Hilo.h"

namespace {
struct Registro {
    std::atomic<bool> ejecutado{false};
    std::atomic<bool> enOtroHilo{false};
    std::atomic<bool> liberado{false};
};

class HiloDePrueba : public THilo {
public:
    explicit HiloDePrueba(Registro& r) : registro(r) {}
    ~HiloDePrueba() override { registro.liberado.store(true, std::memory_order_release); }

protected:
    void Execute() override {
        registro.enOtroHilo = QThread::currentThread() != QCoreApplication::instance()->thread();
        registro.ejecutado.store(true, std::memory_order_release);
    }

private:
    Registro& registro;
};
}  // namespace

TEST(Hilo, RunsOnItsOwnThreadAndFreesItselfWhenDone) {
    Registro r;
    (new HiloDePrueba(r))->Iniciar();
    EXPECT_TRUE(QTest::qWaitFor([&] { return r.liberado.load(std::memory_order_acquire); }, 5000));
    EXPECT_TRUE(r.ejecutado);
    EXPECT_TRUE(r.enOtroHilo);
}
