#include <cstdio>

#include "Engine/Core/Version.h"

int main() {
    std::printf("Supermarket %s\n", Engine::Version());
    return 0;
}
