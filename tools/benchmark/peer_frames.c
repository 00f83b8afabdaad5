/* Loaded into a program that presents its frames with SDL's GL swap (LD_PRELOAD), this writes a line for each frame
 * that it presents, right after the swap returns: the steady clock, the processor time of the thread that swaps and
 * that of the whole process, all in nanoseconds. `tools/benchmark/peer` reads the lines as frame intervals and the
 * work between two swaps, whatever program it measures.
 *
 * PEER_FRAMES_FILE names the file to write; without it the shim does nothing but pass the swap on. Once the frame
 * that PEER_FRAMES_MEMORY_AT counts has been presented, the program's /proc status and map of its memory are copied
 * beside that file, to FILE.status and FILE.smaps, so that the memory is seen while the program still runs. */

#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef void (*SwapWindow)(void* window);

static long long nanoseconds(clockid_t clock) {
    struct timespec now;
    clock_gettime(clock, &now);
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

static void copyFile(const char* from, const char* stem, const char* suffix) {
    char to[4096];
    if (snprintf(to, sizeof to, "%s%s", stem, suffix) >= (int)sizeof to) return;
    FILE* source = fopen(from, "r");
    FILE* copy = fopen(to, "w");
    char block[65536];
    for (size_t read; source && copy && (read = fread(block, 1, sizeof block, source)) > 0;) {
        fwrite(block, 1, read, copy);
    }
    if (copy) fclose(copy);
    if (source) fclose(source);
}

static FILE* openFrames(void) {
    static FILE* frames = NULL;
    static int opened = 0;
    if (!opened) {
        opened = 1;
        const char* name = getenv("PEER_FRAMES_FILE");
        if (name && *name) frames = fopen(name, "w");
        if (name && *name && !frames) perror(name);
    }
    return frames;
}

void SDL_GL_SwapWindow(void* window) {
    static SwapWindow swap = NULL;
    if (!swap) swap = (SwapWindow)dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    if (!swap) {
        fprintf(stderr, "peer_frames: no SDL_GL_SwapWindow to pass the swap to\n");
        abort();
    }
    swap(window);

    FILE* frames = openFrames();
    if (!frames) return;
    const long long wall = nanoseconds(CLOCK_MONOTONIC);
    fprintf(frames, "%lld %lld %lld\n", wall, nanoseconds(CLOCK_THREAD_CPUTIME_ID),
            nanoseconds(CLOCK_PROCESS_CPUTIME_ID));
    /* The reader counts the lines while the program runs. */
    fflush(frames);

    static long presented = 0;
    const char* memoryAt = getenv("PEER_FRAMES_MEMORY_AT");
    if (memoryAt && ++presented == atol(memoryAt)) {
        const char* name = getenv("PEER_FRAMES_FILE");
        copyFile("/proc/self/status", name, ".status");
        copyFile("/proc/self/smaps", name, ".smaps");
    }
}
