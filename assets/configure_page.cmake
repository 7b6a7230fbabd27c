# Copies a page of assets/pages to the resource directory, putting the
# configured house-ad domain in place of @HOUSE_AD_DOMAIN@.
#   cmake -DIN=<source> -DOUT=<target> -DHOUSE_AD_DOMAIN=<domain> -P configure_page.cmake
configure_file(${IN} ${OUT} @ONLY)
