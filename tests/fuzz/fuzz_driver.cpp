// A driver of our own for a fuzz target written for libFuzzer, which GCC
// lacks: every file of a corpus folder is fed to it, then for a bounded wall
// time mutations of them, from a fixed seed. A crash, an abort or a
// sanitizer's report ends the process; the input that did it is written
// first, to replay.
//
//   TARGET CORPUS_FOLDER [--seconds N] [--seed N]
//
// clang++ -fsanitize=fuzzer,address builds the same target with libFuzzer.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

// The input being run and where it goes if it brings the process down: set
// before the run, read by a handler that may only call write() and the like.
const std::uint8_t* currentInput = nullptr;
std::size_t currentSize = 0;
std::string crashPath;

void writeString(const char* s) { [[maybe_unused]] auto n = ::write(STDERR_FILENO, s, std::strlen(s)); }

void keepCurrentInput()
{
    const int fd = ::open(crashPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    std::size_t done = 0;
    while (done < currentSize) {
        const ssize_t n = ::write(fd, currentInput + done, currentSize - done);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    writeString("fuzz driver: the input that failed is in ");
    writeString(crashPath.c_str());
    writeString("\n");
}

void onFatalSignal(int signal)
{
    keepCurrentInput();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void keepInputsOfCrashes()
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers report faults themselves and then call this.
    __sanitizer_set_death_callback(keepCurrentInput);
    std::signal(SIGABRT, onFatalSignal);
#else
    for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(s, onFatalSignal);
#endif
}

// Run on a copy of exactly its size, so that a read past it shows under the sanitizers.
void run(const Bytes& input)
{
    auto copy = std::make_unique<std::uint8_t[]>(input.size());
    std::copy(input.begin(), input.end(), copy.get());
    currentInput = copy.get();
    currentSize = input.size();
    LLVMFuzzerTestOneInput(copy.get(), input.size());
    currentInput = nullptr;
    currentSize = 0;
}

// Small random edits of the kind that break a reader of chunks and sizes:
// bits and bytes changed, sizes set to their edges, pieces cut, repeated or
// taken from another input, tags put anywhere.
class Mutator {
public:
    Mutator(std::uint64_t seed, const std::vector<Bytes>& corpus) : random_(seed), corpus_(corpus) {}

    Bytes next()
    {
        Bytes b = corpus_[below(corpus_.size())];
        const std::size_t edits = 1 + below(4);
        for (std::size_t i = 0; i < edits; ++i)
            edit(b);
        if (b.size() > kMaxSize)
            b.resize(kMaxSize);
        return b;
    }

private:
    static constexpr std::size_t kMaxSize = 64 * 1024;  // bytes
    std::mt19937_64 random_;
    const std::vector<Bytes>& corpus_;

    std::size_t below(std::size_t n)
    {
        return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }

    std::uint32_t edgeValue(std::size_t size)
    {
        const std::array<std::uint32_t, 16> edges = {0, 1, 2, 3, 4, 7, 8, 15, 16, 0x7FFF, 0x8000, 0xFFFF,
                                                     0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF};
        const auto s = static_cast<std::uint32_t>(size);
        const std::array<std::uint32_t, 6> nearSize = {s, s - 1, s + 1, s - 8, s - 7, s - 12};
        const std::size_t pick = below(edges.size() + nearSize.size());
        return pick < edges.size() ? edges[pick] : nearSize[pick - edges.size()];
    }

    void edit(Bytes& b)
    {
        switch (below(9)) {
        case 0:  // a bit flipped
            if (!b.empty())
                b[below(b.size())] ^= static_cast<std::uint8_t>(1u << below(8));
            break;
        case 1:  // a byte anything
            if (!b.empty())
                b[below(b.size())] = static_cast<std::uint8_t>(below(256));
            break;
        case 2:    // a 16- or 32-bit little-endian field at an edge
        case 3: {
            const std::size_t width = below(2) ? 4 : 2;
            if (b.size() < width)
                break;
            const std::size_t at = below(b.size() - width + 1);
            const std::uint32_t v = edgeValue(b.size());
            for (std::size_t i = 0; i < width; ++i)
                b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
            break;
        }
        case 4:  // cut short
            b.resize(below(b.size() + 1));
            break;
        case 5: {  // a piece removed
            const std::size_t at = below(b.size() + 1);
            const std::size_t n = std::min(b.size() - at, 1 + below(16));
            b.erase(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n));
            break;
        }
        case 6: {  // a piece repeated, or a few bytes of anything put in
            const std::size_t at = below(b.size() + 1);
            Bytes piece;
            if (!b.empty() && below(2)) {
                const std::size_t from = below(b.size());
                const std::size_t n = std::min(b.size() - from, 1 + below(64));
                piece.assign(b.begin() + static_cast<std::ptrdiff_t>(from),
                             b.begin() + static_cast<std::ptrdiff_t>(from + n));
            } else {
                for (std::size_t n = 1 + below(8); n > 0; --n)
                    piece.push_back(static_cast<std::uint8_t>(below(256)));
            }
            b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), piece.begin(), piece.end());
            break;
        }
        case 7: {  // a tag written over anywhere
            static constexpr std::array<std::string_view, 6> tags = {"RIFF", "WAVE", "fmt ", "data", "LIST", "bext"};
            const std::string_view tag = tags[below(tags.size())];
            if (b.size() < tag.size())
                break;
            const std::size_t at = below(b.size() - tag.size() + 1);
            std::copy(tag.begin(), tag.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
            break;
        }
        default: {  // the head of this one and the tail of another
            const Bytes& other = corpus_[below(corpus_.size())];
            b.resize(below(b.size() + 1));
            const std::size_t from = below(other.size() + 1);
            b.insert(b.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
            break;
        }
        }
    }
};

int usage(const char* program)
{
    std::fprintf(stderr, "usage: %s CORPUS_FOLDER [--seconds N] [--seed N]\n", program);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage(argv[0]);
    const std::filesystem::path folder = argv[1];
    long seconds = 0;
    std::uint64_t seed = 1;
    for (int i = 2; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (i + 1 >= argc)
            return usage(argv[0]);
        char* end = nullptr;
        const unsigned long long value = std::strtoull(argv[++i], &end, 10);
        if (*end != '\0')
            return usage(argv[0]);
        if (option == "--seconds")
            seconds = static_cast<long>(value);
        else if (option == "--seed")
            seed = value;
        else
            return usage(argv[0]);
    }

    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    if (error || files.empty()) {
        std::fprintf(stderr, "%s: no corpus in %s%s%s\n", argv[0], folder.c_str(), error ? ": " : "",
                     error ? error.message().c_str() : "");
        return 2;
    }
    std::sort(files.begin(), files.end());
    crashPath = (std::filesystem::current_path() / (std::filesystem::path(argv[0]).filename().string() + "-crash.bin"))
                    .string();
    keepInputsOfCrashes();

    std::vector<Bytes> corpus;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], file.c_str());
            return 2;
        }
        run(corpus.back());
    }
    std::printf("replayed %zu inputs of %s\n", corpus.size(), folder.c_str());

    if (seconds > 0) {
        Mutator mutator(seed, corpus);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        unsigned long long runs = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            run(mutator.next());
            ++runs;
        }
        std::printf("%llu mutations run in %ld s from seed %llu\n", runs, seconds,
                    static_cast<unsigned long long>(seed));
    }
    return 0;
}
