#include <cstdio>

int main(int /*argc*/, char** /*argv*/) {
    std::fprintf(stderr, "usage: pimbo [options] run SCRIPT | demo | shell\n");
    return 2;
}
