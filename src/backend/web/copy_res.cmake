# Copies the generated art and sound beside the page and lists every file,
# so the page knows which pictures exist without asking the server.
file(REMOVE_RECURSE ${OUT})
file(COPY ${RES}/ DESTINATION ${OUT})
file(GLOB_RECURSE files RELATIVE ${OUT} ${OUT}/*)
list(SORT files)
list(JOIN files "\n" text)
file(WRITE ${OUT}/files.txt "${text}\n")
